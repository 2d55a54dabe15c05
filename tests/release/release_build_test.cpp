// What the build gives: programs free of the test library, and a backend chosen by
// TREL_PLATFORM that refuses a platform it does not know (the DOS build is
// scripts/build-dos.sh's).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/support/drive_fixture.h"
#include "tests/support/shell_command.h"

namespace {

using testsupport::BinaryDirectory;
using testsupport::RunShellCommand;
using testsupport::SourceDirectory;

TEST(ReleaseBuild, TheProgramsHoldNoTestPlumbing) {
    // What only tests call, and the linker's doors into the test library.
    const char* plumbing[] = {
        "host::TakeLaunchLog",      "host::InjectTextReadFault", "host::SetExitHandler",
        "host::StartMemoryConsole", "host::QueueKeys",           "host::TakeFolderReadCount",
        "host::ResetHeap",          "host::ResetDosState",       "__wrap_",
    };
    for (const char* program : {"trelcmdi", "catdump", "catmake", "setupgo"}) {
        SCOPED_TRACE(program);
        std::string symbols = RunShellCommand("nm -C " + BinaryDirectory() + "/" + program + " 2>&1");
        ASSERT_NE(symbols.find("platform::"), std::string::npos) << symbols.substr(0, 400);
        for (const char* name : plumbing) EXPECT_EQ(symbols.find(name), std::string::npos) << name;
    }
}

TEST(ReleaseBuild, AnUnknownPlatformStopsTheConfigurationWithItsReason) {
    struct Case {
        const char* platform;
        const char* reason;
    };
    const Case cases[] = {
        {"amiga", "TREL_PLATFORM must be host or dos, not \"amiga\""},
    };
    char folder[] = "/tmp/trel-configure-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.platform);
        std::string output = RunShellCommand("cmake -S " + SourceDirectory() + " -B " + folder +
                                             " -DTREL_TESTS=OFF -DTREL_PLATFORM=" + test.platform +
                                             " 2>&1; echo \"exit $?\"");
        EXPECT_NE(output.find(test.reason), std::string::npos) << output;
        EXPECT_EQ(output.substr(output.rfind("exit ")), "exit 1\n") << output;
        std::filesystem::remove_all(std::string(folder) + "/CMakeCache.txt");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
