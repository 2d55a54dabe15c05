// Host folders deeper than a DOS directory: out of reach, and never the start.
#include "platform/api/directories.h"
#include "platform/api/search.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/deep_paths.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::Str;
using dostest::View;
using testsupport::DosPathOnC;
using testsupport::kDeepestFolder;
using testsupport::kTooDeepFolder;

// Builds folders straight on the host, below what a DOS directory can name, and checks how the
// platform layer answers for them. The fixture turns them into drive C paths, and Current shows
// where the program stands after each call. One test asks the file services for such a folder, the
// other names it as the start folder given to ApplyDrives.
class LongNamesTest : public testsupport::DriveFixture {
protected:
    std::string Current() { return Str(platform::CurrentDirectory(0)); }
};

TEST_F(LongNamesTest, AFolderMadeOnTheHostDeeperThanADirectoryIsOutOfReach) {
    ASSERT_EQ(DosPathOnC(kTooDeepFolder).size(), 67u);
    WriteHostFile(kTooDeepFolder + "/X.TXT", "deep");
    EXPECT_EQ(platform::ChangeDirectory(View(DosPathOnC(kTooDeepFolder))).code, platform::kPathNotFound);
    EXPECT_EQ(Current(), "C:\\");
    // SearchNames gives empty text for a failed search too, so SearchError is checked next, before
    // another search can replace it.
    EXPECT_EQ(dostest::SearchNames(DosPathOnC(kTooDeepFolder) + "\\*.*", platform::kAnyEntry), "");
    EXPECT_EQ(platform::SearchError(), platform::kPathNotFound);
    EXPECT_EQ(platform::EraseFile(View(DosPathOnC(kTooDeepFolder) + "\\X.TXT")).code, platform::kPathNotFound);
    EXPECT_EQ(ReadHostFile(kTooDeepFolder + "/X.TXT"), "deep");
    // Named as an entry of its parent, it is still found.
    EXPECT_EQ(dostest::SearchNames(DosPathOnC(kTooDeepFolder), platform::kAnyEntry), "GGGGGG.GGG");
    (void)platform::LastIOResult();
}

TEST_F(LongNamesTest, AStartFolderDeeperThanADirectoryStartsAtTheRoot) {
    MakeHostDirectory(kDeepestFolder);
    MakeHostDirectory(kTooDeepFolder + "/H");
    ApplyDrives(kDeepestFolder);
    // Starting in the deepest folder first leaves C away from its root, so the loop's first "C:\\"
    // must come from the new start.
    EXPECT_EQ(Current(), DosPathOnC(kDeepestFolder));
    for (const std::string& folder : {kTooDeepFolder, kTooDeepFolder + "/H"}) {
        ApplyDrives(folder);
        EXPECT_EQ(Current(), "C:\\") << folder;
    }
}

}  // namespace
