// Drives on the host: the drive list and the start directory it gives.
#include "platform/api/directories.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::Str;

class DrivesTest : public testsupport::DriveFixture {
protected:
    // Drive 0 stands for the current drive and 3 for C:, so Current() also shows which drive was
    // chosen.
    std::string Current(uint8_t drive = 0) { return Str(platform::CurrentDirectory(drive)); }
};

TEST_F(DrivesTest, MalformedListsAreRefusedNamingTheEntry) {
    std::string c = DrivePath('C');
    // The named text must occur in the error. The second row repeats C in lower case, so a letter
    // counts as a duplicate whatever its case.
    struct Case {
        std::string list;
        std::string named;
    } cases[] = {
        {"C=" + c + ";1=" + c, "1="},
        {"C=" + c + ";c=" + c, "c="},
        {"C" + c, "C" + c},
        {"C=", "C="},
        {"C=" + c + "/nosuch", "nosuch"},
        {"C=" + c + ",colour=red", "colour=red"},
        {"C=" + c + ",size=big", "size=big"},
        {"C=" + c + ",size=", "size="},
        {"C=" + c + ",links=out", "links=out"},
        {"CD=" + c, "CD="},
    };
    for (const Case& each : cases) {
        std::string error;
        EXPECT_FALSE(host::ConfigureDrives(each.list, c, error)) << each.list;
        EXPECT_NE(error.find(each.named), std::string::npos) << error;
        // The error has to stay on one line, even though it quotes parts of the list.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST_F(DrivesTest, StartIsTheDeepestRootHoldingTheWorkingDirectory) {
    MakeHostDirectory("projects/Long Folder Name/src");
    std::string c = DrivePath('C');
    std::string error;
    // The folder lies below both roots, and P: wins because its root is the deeper one. C: stays
    // at its own root. "Long Folder Name" appears as LONG_F~1: six characters with the blank as an
    // underscore, then ~1.
    ASSERT_TRUE(host::ConfigureDrives("C=" + c + ";P=" + c + "/projects", c + "/projects/Long Folder Name/src", error));
    EXPECT_EQ(Current(), "P:\\LONG_F~1\\SRC");
    EXPECT_EQ(Current(3), "C:\\");
    // Neither root holds "/", so the start falls to the first drive listed, D:, although C: comes
    // earlier in the alphabet.
    ASSERT_TRUE(host::ConfigureDrives("D=" + c + "/projects;C=" + c, "/", error));
    EXPECT_EQ(Current(), "D:\\");
    // Without a list, C: is the working directory itself.
    ASSERT_TRUE(host::ConfigureDrives("", c + "/projects", error));
    EXPECT_EQ(Current(), "C:\\");
    ASSERT_EQ(platform::ChangeDirectory("LONG_F~1").code, 0);
    EXPECT_EQ(Current(), "C:\\LONG_F~1");
}

TEST_F(DrivesTest, WithoutAListTheStartFolderIsTakenWholeOrItsParentIsC) {
    // ";" and "," separate entries and options of a list, never a folder given whole.
    MakeHostDirectory("a;b,label=X/SETUP");
    std::string c = DrivePath('C');
    std::string error;
    ASSERT_TRUE(host::ConfigureDrives("", c + "/a;b,label=X", error)) << error;
    EXPECT_EQ(Current(), "C:\\");
    // The last argument makes the parent folder the root of C:, with SETUP as the current
    // directory below it. That is why ".." succeeds afterwards.
    ASSERT_TRUE(host::ConfigureDrives("", c + "/a;b,label=X/SETUP", error, c + "/a;b,label=X")) << error;
    EXPECT_EQ(Current(), "C:\\SETUP");
    EXPECT_EQ(platform::ChangeDirectory("..").code, 0);
    // A start folder that does not exist is refused even without a list, and the error names it.
    EXPECT_FALSE(host::ConfigureDrives("", c + "/missing", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
