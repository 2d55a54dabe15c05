#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/version_texts.h"
#include "tests/support/drive_fixture.h"

extern char** environ;

namespace {

std::string Str(TextView text) { return std::string(text.Data(), text.Length()); }

struct ProgramRun {
    std::string output;
    std::string errors;
    // Stays -1 when the pipes cannot be made, and is set to -1 when a signal ended the child.
    int exitCode = -1;
};

// How the program's standard streams differ from the pipes.
struct Streams {
    std::string outputFile;         // standard output to this file
    std::vector<int> closed;        // descriptors closed before the start
    bool outputReaderGone = false;  // nobody reads standard output
};

// Runs the built trelcmdi with `keys` on a pipe as standard input and pipes for its
// output, changed as `streams` says; the process is killed if it has not ended within
// 20 seconds.
ProgramRun RunTrelcmdi(const std::string& drives, const std::string& keys, const std::string& workingDirectory,
                const std::vector<std::string>& arguments = {}, const Streams& streams = {}) {
    std::string program = testsupport::BinaryDirectory() + "/trelcmdi";
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string(*variable).rfind("TREL_DRIVES=", 0) != 0) environment.push_back(*variable);
    environment.push_back("TREL_DRIVES=" + drives);
    std::vector<char*> envp, argv{program.data()};
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> argumentCopies = arguments;
    for (std::string& argument : argumentCopies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int input[2], output[2], errors[2];
    if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        dup2(output[1], 1);
        if (!streams.outputFile.empty()) {
            int file = open(streams.outputFile.c_str(), O_WRONLY);
            if (file < 0 || dup2(file, 1) < 0) _exit(127);
        }
        dup2(errors[1], 2);
        for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]}) close(fd);
        for (int fd : streams.closed) close(fd);
        if (chdir(workingDirectory.c_str()) != 0) _exit(127);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    close(errors[1]);
    if (streams.outputReaderGone) close(output[0]);
    signal(SIGPIPE, SIG_IGN);
    // Small inputs fit the pipe, so writing all before reading cannot block.
    (void)!write(input[1], keys.data(), keys.size());
    close(input[1]);

    ProgramRun run;
    pollfd reads[2] = {{streams.outputReaderGone ? -1 : output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    std::string* targets[2] = {&run.output, &run.errors};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int open = streams.outputReaderGone ? 1 : 2;
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        if (poll(reads, 2, 200) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (reads[i].fd < 0 || reads[i].revents == 0) continue;
            char buffer[4096];
            ssize_t count = read(reads[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                targets[i]->append(buffer, static_cast<size_t>(count));
                continue;
            }
            close(reads[i].fd);
            reads[i].fd = -1;
            --open;
        }
    }
    for (pollfd& stream : reads)
        if (stream.fd >= 0) close(stream.fd);
    // A program may hang with its streams closed too.
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() < deadline) {
            poll(nullptr, 0, 10);
            continue;
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        break;
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/trel-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        drive_ = pattern;
        std::filesystem::copy_file(testsupport::BinaryDirectory() + "/english.msg", drive_ + "/english.msg");
        std::filesystem::create_directory(drive_ + "/games");
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(drive_, ignored);
    }
    ProgramRun Session(const std::string& keys, const std::vector<std::string>& arguments = {}) {
        return RunTrelcmdi("C=" + drive_, keys, drive_, arguments);
    }

    std::string drive_;
};

// Compared byte for byte, spelling included.
std::string StartupRows() {
    return "Trel Command Interpeter vesion 0.2\n" + Str(kBannerCredit) +
           "\n\n"
           "Using message file: \"english.msg\": Loaded\n"
           "Use the LANG command to change language file.\n"
           "\n";
}

// With ECHO OFF the prompt disappears but typed lines still show. The empty line gets a bare
// prompt and no blank row after it.
TEST_F(EndToEnd, ATranscriptOfAShortSession) {
    ProgramRun run = Session("VER\nECHO hello  there\ncd games\n\nECHO OFF\nCD \\\nECHO ON\nexit\n");
    EXPECT_EQ(run.output, StartupRows() +
                              "C:\\>VER\n"
                              "\n" +
                              Str(kVersionTitle) + "\n" + Str(kVersionLine) +
                              "\n"
                              "\n"
                              "C:\\>ECHO hello  there\n"
                              "hello  there\n"
                              "\n"
                              "C:\\>cd games\n"
                              "\n"
                              "C:\\GAMES>\n"
                              "C:\\GAMES>ECHO OFF\n"
                              "\n"
                              "CD \\\n"
                              "\n"
                              "ECHO ON\n"
                              "\n"
                              "C:\\>exit\n"
                              "\n"
                              "\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(EndToEnd, TheEndOfInputEndsWithCodeZero) {
    ProgramRun run = Session("ECHO last\n");
    EXPECT_EQ(run.exitCode, 0);
    // rfind from position 0 can match only at the start, making this a prefix test; what follows
    // the last command is left open.
    EXPECT_EQ(run.output.rfind(StartupRows() + "C:\\>ECHO last\nlast\n", 0), 0u) << run.output;
    EXPECT_EQ(Session("").exitCode, 0);
}

TEST_F(EndToEnd, ArgumentsAreIgnored) {
    std::string keys = "ECHO same\nEXIT\n";
    ProgramRun plain = Session(keys);
    ProgramRun withArguments = Session(keys, {"GREEK.MSG", "/x", "EXIT"});
    EXPECT_EQ(withArguments.output, plain.output);
    EXPECT_EQ(withArguments.exitCode, 0);
}

// A screen that cannot be written is an unchecked console failure; standard error
// tells it, as standard output cannot.
TEST_F(EndToEnd, AFullStandardOutputEndsWithRuntimeError101OnStandardError) {
    ProgramRun run = RunTrelcmdi("C=" + drive_, "ECHO hi\nEXIT\n", drive_, {}, {.outputFile = "/dev/full"});
    EXPECT_EQ(run.exitCode, 101);
    EXPECT_EQ(run.errors, "Runtime error 101\n");
}

// A reader gone away (trelcmdi | head) is a screen that cannot be written too, not a
// death by SIGPIPE.
TEST_F(EndToEnd, AReaderGoneAwayEndsWithRuntimeError101OnStandardError) {
    ProgramRun run = RunTrelcmdi("C=" + drive_, "ECHO hi\nEXIT\n", drive_, {}, {.outputReaderGone = true});
    EXPECT_EQ(run.exitCode, 101);
    EXPECT_EQ(run.errors, "Runtime error 101\n");
}

// A stream closed at the start is there all the same, on nothing: a closed input is
// the end of the keys, a closed output a screen that cannot be written.
TEST_F(EndToEnd, ClosedStandardStreams) {
    ProgramRun noInput = RunTrelcmdi("C=" + drive_, "", drive_, {}, {.closed = {0}});
    EXPECT_EQ(noInput.exitCode, 0);
    EXPECT_EQ(noInput.output.rfind(StartupRows() + "C:\\>", 0), 0u) << noInput.output;
    ProgramRun noOutput = RunTrelcmdi("C=" + drive_, "ECHO hi\nEXIT\n", drive_, {}, {.closed = {1}});
    EXPECT_EQ(noOutput.exitCode, 101);
    EXPECT_EQ(noOutput.errors, "Runtime error 101\n");
    ProgramRun nothingOpen = RunTrelcmdi("C=" + drive_, "", drive_, {}, {.closed = {0, 1, 2}});
    EXPECT_EQ(nothingOpen.exitCode, 101);
}

TEST_F(EndToEnd, AMalformedDriveListStopsWithOneLineAndCodeTwo) {
    ProgramRun run = RunTrelcmdi("C", "EXIT\n", drive_);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "");
    // Needed before the next check: on empty text both find and size() - 1 give npos, and it would
    // pass.
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;  // exactly one line
    EXPECT_NE(run.errors.find("C"), std::string::npos) << run.errors;      // it names the bad entry
}

}  // namespace
