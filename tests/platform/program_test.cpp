// Program start and launch: parameters, the drive list at start, programs started with
// execve in the current directory, the runtime error line.
#include <sys/stat.h>

#include <cstdlib>

#include "platform/api/directories.h"
#include "platform/api/programs.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "platform/api/program.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::Str;
using dostest::View;
using testsupport::ProgramExit;

// Runs the start and launch services against real host files and child processes. WriteRecorder
// plants a shell script, ExecuteProgram launches it, and the OUT.TXT it leaves shows which
// directory and arguments it received. The host's launch log gives the same launch as the layer
// saw it. The tests that call StartProgram themselves end with ApplyDrives.
class ProgramTest : public testsupport::DriveFixture {
protected:
    // A host program that writes its working directory and arguments to OUT.TXT there.
    void WriteRecorder(const std::string& relativePath) {
        // The first redirection replaces OUT.TXT and the later ones append, so a file holds one
        // run only. The quoted "$@" and the brackets show where each argument begins and ends.
        WriteHostFile(relativePath, "#!/bin/sh\npwd > OUT.TXT\nfor a in \"$@\"; do echo \"[$a]\" >> OUT.TXT; done\n");
        ASSERT_EQ(::chmod((DrivePath('C') + "/" + relativePath).c_str(), 0755), 0);
    }
};

TEST_F(ProgramTest, ParametersAreSplitAtBlanksAndControls) {
    char program[] = "tool", first[] = "one  two", second[] = "three\tfour", third[] = "\"five six\"";
    char* arguments[] = {program, first, second, third, nullptr};
    platform::StartProgram(4, arguments);
    ASSERT_EQ(platform::ParameterCount(), 6);
    // Index 0 and index 7, one past the count of 6, both read as empty. Quotes do not group: "five
    // six" becomes two parameters, each keeping its quote.
    const char* expected[] = {"", "one", "two", "three", "four", "\"five", "six\"", ""};
    for (uint8_t i = 0; i < 8; ++i) EXPECT_EQ(Str(platform::ProgramParameter(i)), expected[i]) << int(i);
    ApplyDrives();
}

TEST_F(ProgramTest, MalformedDriveListEndsTheStartWithCodeTwo) {
    ::setenv("TREL_DRIVES", "C=/no/such/folder", 1);
    char program[] = "tool";
    char* arguments[] = {program, nullptr};
    // Stays -1 if StartProgram returns without throwing, so a start that wrongly succeeds fails
    // the check for 2.
    int code = -1;
    try {
        platform::StartProgram(1, arguments);
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    ::unsetenv("TREL_DRIVES");
    EXPECT_EQ(code, 2);
    ApplyDrives();
}

TEST_F(ProgramTest, ProgramRunsInTheCurrentDirectoryWithItsSplitTail) {
    MakeHostDirectory("WORK");
    WriteRecorder("BIN/long name.com");
    ASSERT_EQ(platform::ChangeDirectory("WORK").code, 0);
    platform::ExecuteProgram("C:\\BIN\\LONG_N~1.COM", " alpha  beta\tgamma");
    EXPECT_EQ(ReadHostFile("WORK/OUT.TXT"), DrivePath('C') + "/WORK\n[alpha]\n[beta]\n[gamma]\n");
    EXPECT_EQ(host::TakeLaunchLog(), DrivePath('C') + "/BIN/long name.com|alpha|beta|gamma\n");
    EXPECT_EQ(host::TakeLaunchLog(), "");
}

TEST_F(ProgramTest, TailIsCutAt126Characters) {
    WriteRecorder("RUN.COM");
    // The 120 letters and the blank use 121 of the 126 characters, which leaves five for the
    // second argument: bcdef.
    std::string tail = std::string(120, 'a') + " bcdefghij";
    platform::ExecuteProgram("RUN.COM", View(tail));
    EXPECT_EQ(ReadHostFile("OUT.TXT"), DrivePath('C') + "\n[" + std::string(120, 'a') + "]\n[bcdef]\n");
    (void)host::TakeLaunchLog();
}

TEST_F(ProgramTest, WhatCannotStartShowsNothing) {
    WriteHostFile("PLAIN.COM", "not a program");
    platform::ExecuteProgram("PLAIN.COM", "x");
    platform::ExecuteProgram("MISSING.COM", "x");
    EXPECT_EQ(Screen(), "");
    // PLAIN.COM is logged although it cannot run, MISSING.COM is not: the log records an attempt
    // on a file that was found, not a success.
    EXPECT_EQ(host::TakeLaunchLog(), DrivePath('C') + "/PLAIN.COM|x\n");
}

}  // namespace
