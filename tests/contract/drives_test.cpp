// Drives: each drive's current directory, changes of drive and directory, the free
// space of drives present and absent.
#include "platform/api/directories.h"
#include "platform/api/drives.h"
#include "platform/api/paths.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

// Drives count from 1 for A, so 3 is C and 17 is Q; 0 means the current one.
Text255 Current(uint8_t drive = 0) { return platform::CurrentDirectory(drive); }

TEST(Drives, EachDriveKeepsItsOwnDirectory) {
    AddDrive('D');
    PutFolder("C:\\WORK\\SUB");
    PutFolder("D:\\DISK");
    // Relative and in lower case: it resolves from C's root, which the backend's start made
    // current.
    REQUIRE_EQ(platform::ChangeDirectory("work\\sub").code, 0);
    // Without a backslash after the colon the path starts at D's own directory, and the change
    // selects D as well.
    REQUIRE_EQ(platform::ChangeDirectory("D:DISK").code, 0);
    CHECK_EQ(Current(), "D:\\DISK");
    CHECK_EQ(Current(3), "C:\\WORK\\SUB");
    // D is current here, yet a name with C: in front expands from the directory C kept.
    CHECK_EQ(platform::ExpandPath("C:FILE"), "C:\\WORK\\SUB\\FILE");
    CHECK_EQ(platform::ExpandPath("file"), "D:\\DISK\\FILE");
    CHECK_EQ(platform::ExpandPath("C:"), "C:\\WORK\\SUB\\");
    // Q does not exist, so its root stands in and no error is expected.
    CHECK_EQ(platform::ExpandPath("Q:x"), "Q:\\X");
    REQUIRE_EQ(platform::ChangeDirectory("C:").code, 0);
    CHECK_EQ(Current(), "C:\\WORK\\SUB");
    REQUIRE_EQ(platform::ChangeDirectory("..").code, 0);
    CHECK_EQ(Current(), "C:\\WORK");
    // An empty path succeeds and leaves the directory alone.
    REQUIRE_EQ(platform::ChangeDirectory("").code, 0);
    CHECK_EQ(Current(), "C:\\WORK");
}

TEST(Drives, ChangesThatFail) {
    AddDrive('D');
    REQUIRE_EQ(platform::ChangeDirectory("C:\\").code, 0);
    CHECK_EQ(platform::ChangeDirectory("Q:").code, platform::kInvalidDrive);
    // The code returned is also left for LastIOResult, and the failed change keeps C current.
    CHECK_EQ(platform::LastIOResult(), platform::kInvalidDrive);
    CHECK_EQ(Current(), "C:\\");
    CHECK_EQ(Current(17), "Q:\\");
    // C is at its root, which has no parent.
    CHECK_EQ(platform::ChangeDirectory("..").code, platform::kPathNotFound);
    CHECK_EQ(platform::ChangeDirectory("C:\\NOSUCH").code, platform::kPathNotFound);
    PutFile("C:\\FILE.TXT", "x");
    CHECK_EQ(platform::ChangeDirectory("FILE.TXT").code, platform::kPathNotFound);
    // The drive stays selected when its directory part fails.
    CHECK_EQ(platform::ChangeDirectory("D:\\NOSUCH").code, platform::kPathNotFound);
    CHECK_EQ(Current(), "D:\\");
    (void)platform::LastIOResult();
}

TEST(Drives, FreeSpaceOfDrivesPresentAndAbsent) {
    CHECK(platform::FreeDiskSpace(0) > 0);
    CHECK(platform::FreeDiskSpace(3) > 0);
    // -1 tells an absent drive from a full one, which would give 0.
    CHECK_EQ(platform::FreeDiskSpace(17), -1);
    CHECK_EQ(platform::FreeDiskSpace(16), -1);
}

}  // namespace
