// On every way out of trelcmdi the terminal is as it was found: its mode (as stty reads
// it), colours reset and the cursor visible. Each run is the real program on a pseudo
// terminal of its own.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/drive_fixture.h"
#include "tests/support/faults_pty.h"

namespace testsupport {
namespace {

constexpr char kTerminalReset[] = "\x1b[0m\x1b[?25h";

class TerminalModeTest : public PtyDriveTest {
protected:
    // The mode found again, and the last thing written gives back colours and cursor.
    static void ExpectTerminalGivenBack(const PtyRun& run) {
        EXPECT_FALSE(run.timedOut) << run.missing;
        EXPECT_EQ(run.missing, "");
        ASSERT_FALSE(run.modeBefore.empty());
        EXPECT_EQ(run.modeAfter, run.modeBefore);
        size_t reset = run.output.rfind(kTerminalReset);
        ASSERT_NE(reset, std::string::npos) << WithoutEscapes(run.output);
        // At most the line end that puts the shell's prompt on a line of its own.
        std::string after = run.output.substr(reset + sizeof kTerminalReset - 1);
        after.erase(std::remove(after.begin(), after.end(), '\r'), after.end());
        EXPECT_TRUE(after.empty() || after == "\n") << "written after the reset: " << ::testing::PrintToString(after);
    }
};

TEST_F(TerminalModeTest, ExitTypedAtThePrompt) {
    PtyRun run = Run({{kPrompt, "ECHO hi\r"}, {kPrompt, "EXIT\r"}});
    EXPECT_NE(run.modeInUse, run.modeBefore) << "the console keeps the terminal in a mode of its own";
    ExpectTerminalGivenBack(run);
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(TerminalModeTest, CtrlCAtThePrompt) {
    PtyRun run = Run({{kPrompt, "ECH"}, {"ECH", "\x03"}});
    ExpectTerminalGivenBack(run);
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_NE(WithoutEscapes(run.output).find("ECH^C"), std::string::npos) << WithoutEscapes(run.output);
}

// Terminating and crash signals end the program through the signal itself.
TEST_F(TerminalModeTest, SignalsThatEndTheProgram) {
    for (int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGSEGV}) {
        SCOPED_TRACE(signalNumber);
        PtyRun run = Run({{kPrompt, "", signalNumber}});
        ExpectTerminalGivenBack(run);
        EXPECT_EQ(run.endingSignal, signalNumber);
    }
}

// A reader gone away and a file-size limit make the write fail instead, which the
// program checks; the signals themselves change nothing.
TEST_F(TerminalModeTest, SignalsOfFailedWritesAreIgnored) {
    for (int signalNumber : {SIGPIPE, SIGXFSZ}) {
        SCOPED_TRACE(signalNumber);
        PtyRun run = Run({{kPrompt, "", signalNumber}, {"", "ECHO alive\r"}, {kPrompt, "EXIT\r"}});
        ExpectTerminalGivenBack(run);
        EXPECT_EQ(run.exitCode, 0);
    }
}

// A console capture onto a full disk is a write that fails unchecked: a runtime error.
TEST_F(TerminalModeTest, FatalErrorFromAFullDisk) {
    std::filesystem::create_directory(drive_ + "/FULL");
    PtyOptions options;
    options.drives = "C=" + drive_ + ";D=" + drive_ + "/FULL,size=10";
    options.workingDirectory = drive_;
    PtyRun run = RunOnPty(options, {{kPrompt, "COPY CON D:\\NOTE.TXT\rfirst line\r"}});
    ExpectTerminalGivenBack(run);
    EXPECT_EQ(run.exitCode, 101);
    EXPECT_NE(WithoutEscapes(run.output).find("Runtime error 101"), std::string::npos) << WithoutEscapes(run.output);
}

// Keys from a pipe that ends, the screen on the terminal: the cursor is asked through
// the terminal, which must be left as it was.
TEST_F(TerminalModeTest, EndOfPipedInput) {
    PtyOptions options;
    options.drives = "C=" + drive_;
    options.workingDirectory = drive_;
    options.keysFromPipe = true;
    options.pipedKeys = "ECHO piped\n";
    PtyRun run = RunOnPty(options, {});
    ExpectTerminalGivenBack(run);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(WithoutEscapes(run.output).find("piped"), std::string::npos);
}

// While a program started from the prompt runs, it finds the terminal as the
// interpreter found it; afterwards the interpreter takes it back and gives it back at
// its end.
TEST_F(TerminalModeTest, AProgramStartedInBetweenSeesTheFoundMode) {
    std::string record = drive_ + "/MODE.TXT";
    std::ofstream(drive_ + "/STTY.COM") << "#!/bin/sh\nstty -g > '" << record << "'\n";
    ASSERT_EQ(chmod((drive_ + "/STTY.COM").c_str(), 0755), 0);
    PtyRun run = Run({{kPrompt, "STTY\r"}, {kPrompt, "EXIT\r"}});
    ExpectTerminalGivenBack(run);
    EXPECT_EQ(run.exitCode, 0);
    std::ifstream in(record);
    std::string childMode;
    std::getline(in, childMode);
    EXPECT_EQ(childMode, run.modeBefore);
}

}  // namespace
}  // namespace testsupport
