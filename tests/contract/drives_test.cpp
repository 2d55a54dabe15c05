// Drives and directories: each drive's current directory, directory changes, creation
// and removal, erasing.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/paths.h"
#include "tests/contract/contract_fixture.h"

namespace {

using dostest::Str;
using dostest::View;

class DrivesTest : public contract::ContractTest {
protected:
    std::string Expand(const char* path) { return Str(platform::ExpandPath(View(path))); }
    std::string Current(uint8_t drive = 0) { return Str(platform::CurrentDirectory(drive)); }
};

TEST_F(DrivesTest, EachDriveKeepsItsOwnDirectory) {
    Seam().AddDrive('A');
    Seam().PutFolder("C:\\WORK\\SUB");
    Seam().PutFolder("A:\\DISK");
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
    Seam().AddDrive('A');
    ASSERT_EQ(platform::ChangeDirectory("C:\\").code, 0);
    EXPECT_EQ(platform::ChangeDirectory("Q:").code, platform::kInvalidDrive);
    EXPECT_EQ(platform::LastIOResult(), platform::kInvalidDrive);
    EXPECT_EQ(Current(), "C:\\");
    EXPECT_EQ(Current(17), "Q:\\");
    EXPECT_EQ(platform::ChangeDirectory("..").code, platform::kPathNotFound);
    EXPECT_EQ(platform::ChangeDirectory("C:\\NOSUCH").code, platform::kPathNotFound);
    Seam().PutFile("C:\\FILE.TXT", "x");
    EXPECT_EQ(platform::ChangeDirectory("FILE.TXT").code, platform::kPathNotFound);
    // The drive stays selected when its directory part fails.
    EXPECT_EQ(platform::ChangeDirectory("A:\\NOSUCH").code, platform::kPathNotFound);
    EXPECT_EQ(Current(), "A:\\");
    (void)platform::LastIOResult();
}

TEST_F(DrivesTest, MakeAndRemoveDirectories) {
    ASSERT_EQ(platform::MakeDirectory("new").code, 0);
    EXPECT_TRUE(Seam().Exists("C:\\NEW"));
    EXPECT_EQ(platform::GetAttributes("C:\\NEW") & platform::kDirectory, platform::kDirectory);
    EXPECT_EQ(platform::MakeDirectory("NEW").code, platform::kAccessDenied);
    EXPECT_EQ(platform::MakeDirectory("NOSUCH\\X").code, platform::kPathNotFound);
    EXPECT_EQ(platform::MakeDirectory("BAD*").code, platform::kPathNotFound);
    Seam().PutFile("C:\\NEW\\INSIDE.TXT", "x");
    EXPECT_EQ(platform::RemoveDirectory("NEW").code, platform::kAccessDenied);
    ASSERT_TRUE(platform::EraseFile("NEW\\INSIDE.TXT").Succeeded());
    ASSERT_EQ(platform::ChangeDirectory("NEW").code, 0);
    EXPECT_TRUE(platform::RemoveDirectory("C:\\NEW").Failed());
    ASSERT_EQ(platform::ChangeDirectory("\\").code, 0);
    EXPECT_EQ(platform::RemoveDirectory("new").code, 0);
    EXPECT_FALSE(Seam().Exists("C:\\NEW"));
    EXPECT_EQ(platform::RemoveDirectory("NEW").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
}

TEST_F(DrivesTest, ErasingNeedsAPlainFile) {
    Seam().PutFolder("C:\\DIR");
    EXPECT_EQ(platform::EraseFile("MISSING").code, platform::kFileNotFound);
    EXPECT_EQ(platform::EraseFile("NOSUCH\\F").code, platform::kPathNotFound);
    EXPECT_EQ(platform::EraseFile("DIR").code, platform::kAccessDenied);
    EXPECT_EQ(platform::EraseFile("NUL").code, platform::kAccessDenied);
    (void)platform::LastIOResult();
}

}  // namespace
