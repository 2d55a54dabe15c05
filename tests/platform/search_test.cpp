// Directory searches on a temporary drive: order, masks, label, aliases.
#include <sys/xattr.h>

#include "platform/dos.h"
#include "platform/host/testing/test_hooks.h"
#include "tests/platform/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::SearchNames;
using dostest::Str;
using dostest::View;

class SearchTest : public testsupport::DriveFixture {
protected:
    void SetHostAttributes(const std::string& relativePath, const char* value) {
        std::string path = DrivePath('C') + "/" + relativePath;
        ASSERT_EQ(::setxattr(path.c_str(), "user.DOSATTRIB", value, 4, 0), 0);
    }
};

TEST_F(SearchTest, LabelDotsAndSortedEntriesInThatOrder) {
    AddDrive('D', ",label=Backup");
    WriteHostFile("zeta.txt", "z", 'D');
    WriteHostFile("Alpha", "a", 'D');
    MakeHostDirectory("sub/inner", 'D');
    WriteHostFile("sub/b.txt", "b", 'D');
    EXPECT_EQ(SearchNames("D:\\*.*", platform::kAnyEntry), "BACKUP ALPHA SUB ZETA.TXT");
    EXPECT_EQ(SearchNames("D:\\SUB\\*.*", platform::kAnyEntry), ". .. B.TXT INNER");
    EXPECT_EQ(SearchNames("D:\\*.*", platform::kVolumeLabel), "BACKUP");
    EXPECT_EQ(SearchNames("D:\\SUB\\*.*", platform::kVolumeLabel), "");
    // Without the directory bit neither directories nor the dot entries come.
    EXPECT_EQ(SearchNames("D:\\SUB\\*.*", 0), "B.TXT");
    EXPECT_EQ(SearchNames("D:\\SUB\\.", platform::kAnyEntry), ".");
    EXPECT_EQ(SearchNames("D:\\SUB\\..", platform::kAnyEntry), "..");
}

TEST_F(SearchTest, LongLabelGetsADotAfterItsEighthCharacter) {
    AddDrive('D', ",label=backupdisk1");
    platform::SearchRecord record;
    platform::FindFirstEntry("D:\\*.*", platform::kVolumeLabel, record);
    ASSERT_EQ(platform::SearchError(), 0);
    EXPECT_EQ(Str(record.name), "BACKUPDI.SK1");
    EXPECT_EQ(record.attributes, platform::kVolumeLabel);
}

TEST_F(SearchTest, HiddenSystemAndDirectoriesOnlyWhenTheMaskAsks) {
    WriteHostFile("PLAIN.TXT", "p");
    WriteHostFile("HIDDEN.TXT", "h");
    WriteHostFile("SYSTEM.TXT", "s");
    WriteHostFile("BOTH.TXT", "b");
    MakeHostDirectory("FOLDER");
    SetHostAttributes("HIDDEN.TXT", "0x22");
    SetHostAttributes("SYSTEM.TXT", "0x04");
    SetHostAttributes("BOTH.TXT", "0x06");
    EXPECT_EQ(SearchNames("*.*", 0), "PLAIN.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kHidden), "HIDDEN.TXT PLAIN.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kSystem), "PLAIN.TXT SYSTEM.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kHidden | platform::kSystem),
              "BOTH.TXT HIDDEN.TXT PLAIN.TXT SYSTEM.TXT");
    EXPECT_EQ(SearchNames("*.*", platform::kDirectory), "FOLDER PLAIN.TXT");
}

TEST_F(SearchTest, RecordCarriesAttributesSizeAndTime) {
    WriteHostFile("DATA.BIN", std::string(1234, 'x'));
    MakeHostDirectory("DIR");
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
    WriteHostFile("ONE.TXT", "1");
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
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) WriteHostFile(name, "x");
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

TEST_F(SearchTest, HostNamesGetStableDistinctAliases) {
    for (const char* name : {"README.TXT", "readme.txt", "longfilename.txt", "longfilename.tx",
                             "my file.txt", "nul.txt", "con", "OK.DAT"})
        WriteHostFile(name, name);
    std::string first = SearchNames("*.*", platform::kAnyEntry);
    EXPECT_EQ(first, "CON~1 LONGFI~1.TX LONGFI~1.TXT MY_FIL~1.TXT NUL~1.TXT OK.DAT README.TXT README~1.TXT");
    // A new host file takes the next free number; nobody else is renumbered.
    WriteHostFile("longfilename-2.txt", "new");
    EXPECT_EQ(SearchNames("LONGFI*.*", platform::kAnyEntry), "LONGFI~1.TX LONGFI~1.TXT LONGFI~2.TXT");
    // The same contents give the same aliases at the next start.
    ASSERT_EQ(::unlink((DrivePath('C') + "/longfilename-2.txt").c_str()), 0);
    host::ResetDosState();
    EXPECT_EQ(SearchNames("*.*", platform::kAnyEntry), first);
}

TEST_F(SearchTest, AliasesReachTheHostFilesBehindThem) {
    WriteHostFile("readme.txt", "lower");
    WriteHostFile("README.TXT", "upper");
    WriteHostFile("Long Name.text", "long");
    platform::FileHandle file;
    char buffer[8] = {};
    uint16_t got = 0;
    ASSERT_TRUE(platform::OpenExistingFile(file, "long_n~1.tex").Succeeded());
    ASSERT_TRUE(platform::ReadBlock(file, buffer, sizeof buffer, got).Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(std::string(buffer, got), "long");
    ASSERT_TRUE(platform::EraseFile("README~1.TXT").Succeeded());
    EXPECT_FALSE(HostFileExists("readme.txt"));
    EXPECT_TRUE(HostFileExists("README.TXT"));
    // A device name never reaches the host file that carries it.
    WriteHostFile("nul.txt", "kept");
    ASSERT_TRUE(platform::CreateFile(file, "NUL.TXT").Succeeded());
    ASSERT_TRUE(platform::WriteBlock(file, "gone", 4).Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(ReadHostFile("nul.txt"), "kept");
}

}  // namespace
