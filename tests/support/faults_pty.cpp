/*
 * Runs a program on a pseudo terminal and gathers what a test wants to know about the run in a
 * PtyRun. RunOnPty forks, StartChild turns the child into the program, and the parent loops:
 * TerminalSide appends new output to PtyRun::output, that output without escapes is searched for
 * the current step's text, and the step's keys and signal follow. The loop ends with the child or
 * at the time limit; then leftover output is drained and the exit status decoded. PtyDriveTest
 * supplies the drive folder for such runs.
 */
#include "tests/support/faults_pty.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tests/support/drive_fixture.h"
#include "tests/support/shell_command.h"

extern char** environ;

namespace testsupport {

namespace {

constexpr auto kRunLimit = std::chrono::seconds(10);
constexpr char kCursorQuestion[] = "\x1b[6n";
constexpr char kCursorAnswer[] = "\x1b[1;1R";

// stty works on its standard input, hence the redirection. The line end is cut so that modes can
// be compared as plain strings.
std::string Stty(const std::string& terminal) {
    std::string text = RunShellCommand("stty -g < " + terminal);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

void WriteAll(int descriptor, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count <= 0) return;
        written += static_cast<size_t>(count);
    }
}

// Not the terminal's defaults, so that a program setting a mode of its own instead of
// the one it found shows.
void GiveDistinctMode(int terminal) {
    termios mode = {};
    if (tcgetattr(terminal, &mode) != 0) return;
    mode.c_cc[VERASE] = 8;
    mode.c_lflag &= static_cast<tcflag_t>(~ECHOCTL);
    tcsetattr(terminal, TCSANOW, &mode);
    winsize size = {};
    size.ws_col = 80;
    size.ws_row = 25;
    ioctl(terminal, TIOCSWINSZ, &size);
}

// Inherited TREL_DRIVES and TERM entries are left out, so the program finds one value for each and
// not a duplicate that might win. The 12 and 5 are the prefix lengths, "=" included.
std::vector<std::string> Environment(const std::string& drives) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "TREL_DRIVES=", 12) != 0 && std::strncmp(*entry, "TERM=", 5) != 0)
            environment.push_back(*entry);
    environment.push_back("TREL_DRIVES=" + drives);
    environment.push_back("TERM=xterm");
    return environment;
}

// Runs in the forked child and leaves only through execve or _exit, which, unlike exit, does not
// run the handlers or flush the stdio buffers copied from the test process. Status 126 means the
// terminal or the folder could not be opened, 127 that the program could not be started.
[[noreturn]] void StartChild(const std::string& terminal, int pipedInput, const PtyOptions& options) {
    setsid();
    // Opened after setsid, the terminal becomes the controlling one.
    int slave = open(terminal.c_str(), O_RDWR);
    if (slave < 0 || chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    // Descriptors made by dup2 stay open across execve, even when copied from a close-on-exec one
    // such as the pipe's read end.
    dup2(pipedInput >= 0 ? pipedInput : slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    if (slave > 2) close(slave);
    if (pipedInput > 2) close(pipedInput);
    rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // A write past this limit raises SIGXFSZ or, where that signal is ignored, fails with EFBIG.
    if (options.fileSizeLimit != 0) {
        rlimit fileSize = {static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    }
    std::string program = BinaryDirectory() + "/trelcmdi";
    std::vector<std::string> environment = Environment(options.drives);
    std::vector<char*> envp;
    // The pointers are taken once the vector is complete, since a later push_back could move the
    // strings they point into.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    execve(program.c_str(), argv, envp.data());
    _exit(127);
}

// Reads what the program wrote and answers each cursor question in it.
class TerminalSide {
public:
    TerminalSide(int master, std::string& output) : master_(master), output_(output) {}

    // Waits up to `milliseconds` for output; false when nothing came.
    bool Read(int milliseconds) {
        pollfd input = {master_, POLLIN, 0};
        if (poll(&input, 1, milliseconds) <= 0) return false;
        char buffer[4096];
        ssize_t count = read(master_, buffer, sizeof buffer);
        if (count <= 0) return false;
        output_.append(buffer, static_cast<size_t>(count));
        AnswerQuestions();
        return true;
    }

private:
    // Searches from scanned_ on, so a question is answered only once. The question has four bytes,
    // so keeping the last three in reach is enough: when 100 bytes of output end in its first
    // three, scanned_ becomes 97 and the search after the next read starts at that escape byte.
    void AnswerQuestions() {
        for (;;) {
            size_t found = output_.find(kCursorQuestion, scanned_);
            if (found == std::string::npos) break;
            WriteAll(master_, kCursorAnswer);
            scanned_ = found + sizeof kCursorQuestion - 1;
        }
        // A question cut in two stays in reach of the next scan.
        if (output_.size() > scanned_ + 3) scanned_ = output_.size() - 3;
    }

    int master_;
    std::string& output_;
    size_t scanned_ = 0;
};

}  // namespace

std::string WithoutEscapes(const std::string& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\x1b') {
            text += bytes[i];
            continue;
        }
        // In "\x1b[31mA" the index goes from 0 to 2, stops on the final byte 'm' at 4, and the
        // loop's own ++i reaches 'A'. A sequence cut off by the end of the bytes is dropped too.
        if (i + 1 < bytes.size() && bytes[i + 1] == '[') {
            i += 2;
            while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7e)) ++i;
        } else {
            // Any other escape takes the one byte after it along.
            ++i;
        }
    }
    return text;
}

PtyRun RunOnPty(const PtyOptions& options, const std::vector<PtyStep>& steps) {
    PtyRun run;
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // On failure the caller gets a PtyRun of defaults: exit code -1 and empty modes.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
    std::string terminal = ptsname(master);
    // Held open here as well, so the terminal and its mode outlive the program.
    int slave = open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    GiveDistinctMode(slave);
    run.modeBefore = Stty(terminal);

    int keys[2] = {-1, -1};
    if (options.keysFromPipe && pipe2(keys, O_CLOEXEC) != 0) return run;
    pid_t child = fork();
    if (child == 0) StartChild(terminal, keys[0], options);
    if (keys[0] >= 0) {
        close(keys[0]);
        WriteAll(keys[1], options.pipedKeys);
        // The program sees the end of its input once no write end is left open; the child's own
        // copy closes at execve through O_CLOEXEC.
        close(keys[1]);
    }

    TerminalSide side(master, run.output);
    auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    size_t step = 0;
    // An offset into the text without escapes, not into run.output. It stays valid as output
    // grows, because new bytes only extend the stripped text.
    size_t searchFrom = 0;
    int status = 0;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        // Waiting up to 20 ms here also paces the loop, which would otherwise spin while the
        // program is silent.
        side.Read(20);
        size_t found = step < steps.size() ? WithoutEscapes(run.output).find(steps[step].waitFor, searchFrom)
                                           : std::string::npos;
        if (found != std::string::npos) {
            // The next step searches behind this match, so two steps waiting for the same prompt
            // need two prompts. A pass takes one step at most; text that is already there is found
            // in the following pass.
            searchFrom = found + steps[step].waitFor.size();
            // Read before the step's keys are sent, as these may make the program change the mode
            // or end.
            if (step == 0) run.modeInUse = Stty(terminal);
            if (!steps[step].keys.empty()) WriteAll(master, steps[step].keys);
            if (steps[step].signal != 0) kill(child, steps[step].signal);
            ++step;
        }
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    if (!ended) {
        run.timedOut = true;
        kill(child, SIGKILL);
        // Reaps the killed child, so that status is set before it is decoded below.
        waitpid(child, &status, 0);
    }
    // Output written just before the end can still be waiting in the terminal.
    while (side.Read(50)) {
    }
    if (step < steps.size()) run.missing = steps[step].waitFor;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.endingSignal = WTERMSIG(status);
    run.modeAfter = Stty(terminal);
    close(slave);
    close(master);
    return run;
}

void PtyDriveTest::SetUp() {
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/trel-pty-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    drive_ = pattern;
    std::filesystem::copy_file(BinaryDirectory() + "/english.msg", drive_ + "/english.msg");
}

void PtyDriveTest::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(drive_, ignored);
}

PtyRun PtyDriveTest::Run(const std::vector<PtyStep>& steps) const {
    PtyOptions options;
    // Drive C and the working directory are the same folder, so the program starts at the top of
    // C.
    options.drives = "C=" + drive_;
    options.workingDirectory = drive_;
    return RunOnPty(options, steps);
}

}  // namespace testsupport
