// Directories: made and removed, the deepest one DOS allows and a file in it.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/search.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

// Checks making, entering and removing directories through the platform, with the error code for
// each refusal, and then the limits on path length. The seam lays down entries and looks at them
// from outside, so a result does not rest on the platform's word alone. The steps build on each
// other: REQUIRE stops a test where later checks would mean nothing.
TEST(Directories, MakeAndRemoveDirectories) {
    REQUIRE_EQ(platform::MakeDirectory("new").code, 0);
    CHECK(Exists("C:\\NEW"));
    // Other attribute bits may be set as well, so only the directory bit is compared.
    CHECK_EQ(platform::GetAttributes("C:\\NEW") & platform::kDirectory, platform::kDirectory);
    CHECK_EQ(platform::SearchError(), 0);
    CHECK_EQ(platform::MakeDirectory("NEW").code, platform::kAccessDenied);
    CHECK_EQ(platform::MakeDirectory("NOSUCH\\X").code, platform::kPathNotFound);
    CHECK_EQ(platform::MakeDirectory("BAD*").code, platform::kPathNotFound);
    // One file inside is enough for the removal to be refused; it has to be erased before the
    // later steps.
    PutFile("C:\\NEW\\INSIDE.TXT", "x");
    CHECK_EQ(platform::RemoveDirectory("NEW").code, platform::kAccessDenied);
    REQUIRE(platform::EraseFile("NEW\\INSIDE.TXT").Succeeded());
    REQUIRE_EQ(platform::ChangeDirectory("NEW").code, 0);
    // The directory is empty by now, but it is the current one. Any failure will do here, and the
    // root must be current again before the removal that succeeds.
    CHECK(platform::RemoveDirectory("C:\\NEW").Failed());
    REQUIRE_EQ(platform::ChangeDirectory("\\").code, 0);
    CHECK_EQ(platform::RemoveDirectory("new").code, 0);
    CHECK(!Exists("C:\\NEW"));
    CHECK_EQ(platform::RemoveDirectory("NEW").code, platform::kPathNotFound);
    // Gone: its attributes are no more either.
    CHECK_EQ(platform::GetAttributes("NEW"), 0);
    CHECK(platform::SearchError() != 0);
    (void)platform::LastIOResult();
}

// "C:\" and these are 66 and 67 characters: the deepest directory DOS allows and one
// character more.
constexpr char kDeepestParent[] = "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF";
// 66 is 3 for the drive and root, 48 for six names of eight, 6 separators and 9 for the last name.
constexpr char kDeepest[] = "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGG.GGG";
constexpr char kTooDeep[] = "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGGG.GGG";

TEST(Directories, ADirectoryHoldsSixtySixCharactersAndAFileInItSeventyNine) {
    // Guards the literals: a miscounted name would move the limit being tested.
    REQUIRE_EQ(TextView(kDeepest).Length(), 66);
    REQUIRE_EQ(TextView(kTooDeep).Length(), 67);
    PutFolder(kDeepestParent);
    CHECK_EQ(platform::MakeDirectory(kDeepest).code, 0);
    CHECK_EQ(platform::MakeDirectory(kTooDeep).code, platform::kPathNotFound);
    CHECK(!Exists(kTooDeep));

    // From here a short name is enough: 66 characters, a separator and the 12 of ABCDEFGH.TXT make
    // 79.
    REQUIRE_EQ(platform::ChangeDirectory(kDeepest).code, 0);
    CHECK_EQ(platform::CurrentDirectory(0), kDeepest);
    platform::FileHandle file;
    REQUIRE_EQ(platform::CreateFile(file, "ABCDEFGH.TXT").code, 0);
    platform::OrFatal(platform::CloseFile(file));
    CHECK(Exists(Joined(kDeepest, "\\ABCDEFGH.TXT")));
    // Expanded, this one is 80 characters.
    if (!Lacks(Gap::kPathCheckedBeforeCut)) CHECK_EQ(platform::CreateFile(file, "ABCDEFGHI.TXT").code, platform::kPathNotFound);
    // A file may go in here but no directory: with SUB the path would be 70 characters, over the
    // 66 allowed.
    CHECK_EQ(platform::MakeDirectory("SUB").code, platform::kPathNotFound);
    // Also shows that the refused names left no entry behind.
    CHECK_EQ(SearchNames("*.*", platform::kAnyEntry), ". .. ABCDEFGH.TXT");
    (void)platform::LastIOResult();
}

}  // namespace
