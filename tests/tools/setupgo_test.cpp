/*
 * Runs the built setupgo against a fake installer, a shell script placed in a scratch drive, and
 * judges it by its exit code, its output and the file the script leaves behind. The script writes
 * to its own working folder, so where that file turns up shows where the installer was started. A
 * file that is absent shows it never ran.
 */
#include <sys/stat.h>

#include <string>

#include "tests/support/shell_command.h"
#include "tests/support/tool_test_fixture.h"

namespace {

class SetupgoTest : public testsupport::ToolTest {
protected:
    // An installer that writes its working folder and its arguments into RAN.TXT.
    void InstallRecordingInstaller(const std::string& folder) {
        // Exit code 7 differs from setupgo's expected 0, so a status passed through would show.
        // With the single argument /s the file reads folder, 1, [/s].
        WriteHostFile(folder + "/INSTALL.EXE",
                      "#!/bin/sh\n"
                      "{ pwd; echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; } > RAN.TXT\n"
                      "exit 7\n");
        // Without the execute bit the script could not be started as a program.
        chmod((DrivePath() + "/" + folder + "/INSTALL.EXE").c_str(), 0755);
    }
};

TEST_F(SetupgoTest, StartsTheInstallerOfTheParentWithSlashS) {
    MakeHostDirectory("PRODUCT/SETUP");
    InstallRecordingInstaller("PRODUCT");
    // "ignored" must not reach the installer: the count stays 1.
    testsupport::ToolRun run = Run("setupgo", {"ignored"}, "PRODUCT/SETUP");
    EXPECT_EQ(run.exitCode, 0);  // whatever the installer's own exit code
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ReadHostFile("PRODUCT/RAN.TXT"), DrivePath() + "/PRODUCT\n1\n[/s]\n");
}

TEST_F(SetupgoTest, WithoutDriveSettingsTheParentOfTheStartFolderIsReachable) {
    MakeHostDirectory("PRODUCT/SETUP");
    InstallRecordingInstaller("PRODUCT");
    testsupport::ToolRun run = testsupport::RunBuiltProgram("setupgo", {}, "", DrivePath() + "/PRODUCT/SETUP");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadHostFile("PRODUCT/RAN.TXT"), DrivePath() + "/PRODUCT\n1\n[/s]\n");
}

TEST_F(SetupgoTest, MissingInstallerIsSilent) {
    MakeHostDirectory("PRODUCT/SETUP");
    testsupport::ToolRun run = Run("setupgo", {}, "PRODUCT/SETUP");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "");
}

// Started with its standard streams closed, it still hands the installer all three, on
// nothing, as DOS always gives a program its standard handles.
TEST_F(SetupgoTest, TheInstallerHasStandardStreamsWhenSetupgoHadNone) {
    MakeHostDirectory("PRODUCT/SETUP");
    // Results go through descriptor 3, so the check of 0, 1 and 2 neither depends on them nor
    // alters them.
    WriteHostFile("PRODUCT/INSTALL.EXE",
                  "#!/bin/sh\n"
                  "exec 3> STREAMS.TXT\n"
                  "for n in 0 1 2; do [ -e /proc/$$/fd/$n ] && printf $n >&3; done\n");
    chmod((DrivePath() + "/PRODUCT/INSTALL.EXE").c_str(), 0755);
    // The streams are closed for setupgo alone; echo still has the shell's output and prints the
    // exit code.
    std::string command = "cd '" + DrivePath() + "/PRODUCT/SETUP' && TREL_DRIVES='C=" + DrivePath() + "' '" +
                          testsupport::BinaryDirectory() + "/setupgo' <&- >&- 2>&-; echo $?";
    EXPECT_EQ(testsupport::RunShellCommand(command), "0\n");
    EXPECT_EQ(ReadHostFile("PRODUCT/STREAMS.TXT"), "012");
}

TEST_F(SetupgoTest, NoParentEndsWithTheErrorCodeAndStartsNothing) {
    // The installer sits in the start folder itself, so starting it from there by mistake would
    // leave RAN.TXT.
    InstallRecordingInstaller(".");
    testsupport::ToolRun run = Run("setupgo", {});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE((run.output + run.errors).find("Runtime error 3"), std::string::npos);
    EXPECT_FALSE(HostFileExists("RAN.TXT"));
}

}  // namespace
