/*
 * Runs a built program with fork and execve, its input empty and its two output streams sent to
 * separate temporary files. The parent waits for the child to end before it reads and deletes
 * those files. Files, unlike pipes, cannot fill up and block the child while the parent waits.
 */
#include "tests/support/tool_run_helpers.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/drive_fixture.h"

extern char** environ;

namespace testsupport {

namespace {

std::string TakeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    unlink(path.c_str());
    return content.str();
}

std::string TemporaryFile() {
    char pattern[] = "/tmp/trel-tool-output-XXXXXX";
    int descriptor = mkstemp(pattern);
    if (descriptor >= 0) close(descriptor);
    return pattern;
}

}  // namespace

ToolRun RunBuiltProgram(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& driveC, const std::string& workingDirectory) {
    std::string binary = BinaryDirectory() + "/" + program;
    std::string outputPath = TemporaryFile();
    std::string errorPath = TemporaryFile();

    std::vector<std::string> environment;
    // An inherited TREL_DRIVES is dropped, so the child sees only the value added below, or none
    // when driveC is empty. The 12 is the length of "TREL_DRIVES=".
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "TREL_DRIVES=", 12) != 0) environment.push_back(*entry);
    if (!driveC.empty()) environment.push_back("TREL_DRIVES=C=" + driveC);

    std::vector<char*> argv{binary.data()};
    std::vector<std::string> argumentCopies = arguments;
    for (std::string& argument : argumentCopies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Pointers are taken only once the environment list is complete, since a later push_back could
    // move the strings.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        int out = open(outputPath.c_str(), O_WRONLY | O_TRUNC);
        int err = open(errorPath.c_str(), O_WRONLY | O_TRUNC);
        int in = open("/dev/null", O_RDONLY);
        // Failed preparation exits with 126 and a failed execve with 127. _exit skips the exit
        // handlers and stream buffers copied from the test process.
        if (out < 0 || err < 0 || in < 0 || chdir(workingDirectory.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(binary.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    // The exit code stays -1 when fork fails or a signal ends the child.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.output = TakeFile(outputPath);
    run.errors = TakeFile(errorPath);
    return run;
}

std::string MessageRecordBytes(const std::string& text, char filler) {
    // "abc" gives the byte 3, the three letters and 252 fillers. The text may have at most 255
    // characters to fit the record and its length byte.
    std::string record(256, filler);
    record[0] = static_cast<char>(text.size());
    record.replace(1, text.size(), text);
    return record;
}

}  // namespace testsupport
