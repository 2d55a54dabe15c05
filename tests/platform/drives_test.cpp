// Drives and directories: the drive list, the start directory, current directories,
// directory changes, creation and removal.
#include <unistd.h>

#include <filesystem>

#include "platform/dos.h"
#include "platform/host/testing/test_hooks.h"
#include "tests/platform/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::Str;
using dostest::View;

class DrivesTest : public testsupport::DriveFixture {
protected:
    std::string Expand(const char* path) { return Str(platform::ExpandPath(View(path))); }
    std::string Current(uint8_t drive = 0) { return Str(platform::CurrentDirectory(drive)); }
};

TEST_F(DrivesTest, MalformedListsAreRefusedNamingTheEntry) {
    std::string c = DrivePath('C');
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
        {"CD=" + c, "CD="},
    };
    for (const Case& each : cases) {
        std::string error;
        EXPECT_FALSE(host::ConfigureDrives(each.list, c, error)) << each.list;
        EXPECT_NE(error.find(each.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST_F(DrivesTest, StartIsTheDeepestRootHoldingTheWorkingDirectory) {
    MakeHostDirectory("projects/Long Folder Name/src");
    std::string c = DrivePath('C');
    std::string error;
    ASSERT_TRUE(host::ConfigureDrives("C=" + c + ";P=" + c + "/projects", c + "/projects/Long Folder Name/src", error));
    EXPECT_EQ(Current(), "P:\\LONG_F~1\\SRC");
    EXPECT_EQ(Current(3), "C:\\");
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
    ASSERT_TRUE(host::ConfigureDrives("", c + "/a;b,label=X/SETUP", error, c + "/a;b,label=X")) << error;
    EXPECT_EQ(Current(), "C:\\SETUP");
    EXPECT_EQ(platform::ChangeDirectory("..").code, 0);
    EXPECT_FALSE(host::ConfigureDrives("", c + "/missing", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(DrivesTest, EachDriveKeepsItsOwnDirectory) {
    AddDrive('A');
    MakeHostDirectory("WORK/SUB");
    MakeHostDirectory("DISK", 'A');
    ASSERT_EQ(platform::ChangeDirectory("work\\sub").code, 0);
    ASSERT_EQ(platform::ChangeDirectory("A:DISK").code, 0);
    EXPECT_EQ(Current(), "A:\\DISK");
    EXPECT_EQ(Current(3), "C:\\WORK\\SUB");
    EXPECT_EQ(Expand("C:FILE"), "C:\\WORK\\SUB\\FILE");
    EXPECT_EQ(Expand("file"), "A:\\DISK\\FILE");
    EXPECT_EQ(Expand("C:"), "C:\\WORK\\SUB\\");
    EXPECT_EQ(Expand("Q:x"), "Q:\\X");
    ASSERT_EQ(platform::ChangeDirectory("C:").code, 0);
    EXPECT_EQ(Current(), "C:\\WORK\\SUB");
    ASSERT_EQ(platform::ChangeDirectory("..").code, 0);
    EXPECT_EQ(Current(), "C:\\WORK");
    ASSERT_EQ(platform::ChangeDirectory("").code, 0);
    EXPECT_EQ(Current(), "C:\\WORK");
}

TEST_F(DrivesTest, ChangesThatFail) {
    AddDrive('A');
    ASSERT_EQ(platform::ChangeDirectory("C:\\").code, 0);
    EXPECT_EQ(platform::ChangeDirectory("Q:").code, platform::kInvalidDrive);
    EXPECT_EQ(platform::LastIOResult(), platform::kInvalidDrive);
    EXPECT_EQ(Current(), "C:\\");
    EXPECT_EQ(Current(17), "Q:\\");
    EXPECT_EQ(platform::ChangeDirectory("..").code, platform::kPathNotFound);
    EXPECT_EQ(platform::ChangeDirectory("C:\\NOSUCH").code, platform::kPathNotFound);
    WriteHostFile("FILE.TXT", "x");
    EXPECT_EQ(platform::ChangeDirectory("FILE.TXT").code, platform::kPathNotFound);
    // The drive stays selected when its directory part fails.
    EXPECT_EQ(platform::ChangeDirectory("A:\\NOSUCH").code, platform::kPathNotFound);
    EXPECT_EQ(Current(), "A:\\");
    (void)platform::LastIOResult();
}

TEST_F(DrivesTest, MakeAndRemoveDirectories) {
    ASSERT_EQ(platform::MakeDirectory("new").code, 0);
    EXPECT_TRUE(std::filesystem::is_directory(DrivePath('C') + "/NEW"));
    EXPECT_EQ(platform::MakeDirectory("NEW").code, platform::kAccessDenied);
    EXPECT_EQ(platform::MakeDirectory("NOSUCH\\X").code, platform::kPathNotFound);
    EXPECT_EQ(platform::MakeDirectory("BAD*").code, platform::kPathNotFound);
    WriteHostFile("NEW/INSIDE.TXT", "x");
    EXPECT_EQ(platform::RemoveDirectory("NEW").code, platform::kAccessDenied);
    ASSERT_TRUE(platform::EraseFile("NEW\\INSIDE.TXT").Succeeded());
    ASSERT_EQ(platform::ChangeDirectory("NEW").code, 0);
    EXPECT_TRUE(platform::RemoveDirectory("C:\\NEW").Failed());
    ASSERT_EQ(platform::ChangeDirectory("\\").code, 0);
    EXPECT_EQ(platform::RemoveDirectory("new").code, 0);
    EXPECT_FALSE(HostFileExists("NEW"));
    EXPECT_EQ(platform::RemoveDirectory("NEW").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
}

TEST_F(DrivesTest, ErasingNeedsAPlainFile) {
    MakeHostDirectory("DIR");
    EXPECT_EQ(platform::EraseFile("MISSING").code, platform::kFileNotFound);
    EXPECT_EQ(platform::EraseFile("NOSUCH\\F").code, platform::kPathNotFound);
    EXPECT_EQ(platform::EraseFile("DIR").code, platform::kAccessDenied);
    EXPECT_EQ(platform::EraseFile("NUL").code, platform::kAccessDenied);
    (void)platform::LastIOResult();
}

}  // namespace
