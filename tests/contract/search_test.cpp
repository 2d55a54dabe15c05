// Directory searches: the volume label, masks, the record, errors, and a listing
// taken when the search starts.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/api/directories.h"
#include "platform/api/search.h"
#include "tests/contract/contract_fixture.h"

namespace {

using dostest::Str;

// The names a search gives, in alphabetical order: the order of a listing is the
// backend's own.
std::string SearchNames(const std::string& pattern, uint8_t mask) {
    std::vector<std::string> names;
    std::istringstream listed(dostest::SearchNames(pattern, mask));
    for (std::string name; listed >> name;) names.push_back(name);
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

class SearchTest : public contract::ContractTest {};

TEST_F(SearchTest, MaskEightGivesOnlyARootsLabelAndTheDotEntriesNeedTheDirectoryBit) {
    Seam().AddDrive('D', "BACKUP");
    Seam().PutFile("D:\\SUB\\B.TXT", "b");
    Seam().PutFolder("D:\\SUB\\INNER");
    EXPECT_EQ(SearchNames("D:\\*.*", platform::kVolumeLabel), "BACKUP");
    EXPECT_EQ(SearchNames("D:\\SUB\\*.*", platform::kVolumeLabel), "");
    // Without the directory bit neither directories nor the dot entries come.
    EXPECT_EQ(SearchNames("D:\\SUB\\*.*", 0), "B.TXT");
    EXPECT_EQ(SearchNames("D:\\SUB\\.", platform::kAnyEntry), ".");
    EXPECT_EQ(SearchNames("D:\\SUB\\..", platform::kAnyEntry), "..");
}

TEST_F(SearchTest, LongLabelGetsADotAfterItsEighthCharacter) {
    Seam().AddDrive('D', "BACKUPDISK1");
    platform::SearchRecord record;
    platform::FindFirstEntry("D:\\*.*", platform::kVolumeLabel, record);
    ASSERT_EQ(platform::SearchError(), 0);
    EXPECT_EQ(Str(record.name), "BACKUPDI.SK1");
    EXPECT_EQ(record.attributes, platform::kVolumeLabel);
}

TEST_F(SearchTest, HiddenSystemAndDirectoriesOnlyWhenTheMaskAsks) {
    for (const char* name : {"PLAIN.TXT", "HIDDEN.TXT", "SYSTEM.TXT", "BOTH.TXT"})
        Seam().PutFile(std::string("C:\\") + name, "x");
    Seam().PutFolder("C:\\FOLDER");
    platform::SetAttributes("HIDDEN.TXT", platform::kHidden | platform::kArchive);
    platform::SetAttributes("SYSTEM.TXT", platform::kSystem);
    platform::SetAttributes("BOTH.TXT", platform::kHidden | platform::kSystem);
    EXPECT_EQ(SearchNames("*.*", 0), "PLAIN.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kHidden), "HIDDEN.TXT PLAIN.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kSystem), "PLAIN.TXT SYSTEM.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kHidden | platform::kSystem),
              "BOTH.TXT HIDDEN.TXT PLAIN.TXT SYSTEM.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kDirectory), "FOLDER PLAIN.TXT");
}

TEST_F(SearchTest, RecordCarriesAttributesSizeAndTime) {
    Seam().PutFile("C:\\DATA.BIN", std::string(1234, 'x'));
    Seam().PutFolder("C:\\DIR");
    platform::SearchRecord record;
    platform::FindFirstEntry("DATA.BIN", platform::kAnyEntry, record);
    ASSERT_EQ(platform::SearchError(), 0);
    EXPECT_EQ(record.attributes, platform::kArchive);
    EXPECT_EQ(record.size, 1234);
    EXPECT_GE(platform::UnpackFileTime(record.packedTime).year, 2020);
    platform::FindFirstEntry("DIR", platform::kAnyEntry, record);
    ASSERT_EQ(platform::SearchError(), 0);
    EXPECT_EQ(record.attributes, platform::kDirectory | platform::kArchive);
    EXPECT_EQ(record.size, 0);
}

TEST_F(SearchTest, ErrorsForAMissingFolderNoMatchAndTheEnd) {
    Seam().PutFile("C:\\ONE.TXT", "1");
    platform::SearchRecord record;
    platform::FindFirstEntry("C:\\NOSUCH\\*.*", platform::kAnyEntry, record);
    EXPECT_EQ(platform::SearchError(), platform::kPathNotFound);
    platform::FindFirstEntry("Q:\\*.*", platform::kAnyEntry, record);
    EXPECT_EQ(platform::SearchError(), platform::kPathNotFound);
    platform::FindFirstEntry("*.DOC", platform::kAnyEntry, record);
    EXPECT_EQ(platform::SearchError(), platform::kFileNotFound);
    platform::FindFirstEntry("*.TXT", platform::kAnyEntry, record);
    EXPECT_EQ(platform::SearchError(), 0);
    EXPECT_NE(record.searchHandle, 0);
    platform::FindNextEntry(record);
    EXPECT_EQ(platform::SearchError(), platform::kNoMoreFiles);
    EXPECT_EQ(record.searchHandle, 0);
    // ".." above the root leads nowhere.
    platform::FindFirstEntry("..\\*.*", platform::kAnyEntry, record);
    EXPECT_EQ(platform::SearchError(), platform::kPathNotFound);
}

TEST_F(SearchTest, ListingIsTakenWhenTheSearchStarts) {
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) Seam().PutFile(std::string("C:\\") + name, "x");
    platform::SearchRecord record;
    platform::FindFirstEntry("*.TXT", platform::kAnyEntry, record);
    ASSERT_EQ(Str(record.name), "A.TXT");
    ASSERT_TRUE(platform::EraseFile("B.TXT").Succeeded());
    platform::FileHandle file;
    ASSERT_TRUE(platform::CreateFile(file, "AA.TXT").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    std::string rest;
    for (platform::FindNextEntry(record); platform::SearchError() == 0; platform::FindNextEntry(record))
        rest += Str(record.name) + " ";
    EXPECT_EQ(rest, "B.TXT C.TXT ");
}

}  // namespace
