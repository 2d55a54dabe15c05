// Directory searches on the host: the listing's order and the aliases of host names.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::SearchNames;

class SearchTest : public testsupport::DriveFixture {};

TEST_F(SearchTest, LabelDotsAndSortedEntriesInThatOrder) {
    AddDrive('D', ",label=Backup");
    WriteHostFile("zeta.txt", "z", 'D');
    WriteHostFile("Alpha", "a", 'D');
    MakeHostDirectory("sub/inner", 'D');
    WriteHostFile("sub/b.txt", "b", 'D');
    EXPECT_EQ(SearchNames("D:\\*.*", platform::kAnyEntry), "BACKUP ALPHA SUB ZETA.TXT");
    EXPECT_EQ(SearchNames("D:\\SUB\\*.*", platform::kAnyEntry), ". .. B.TXT INNER");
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

TEST_F(SearchTest, AliasNumbersFollowTheHostNamesByteOrderPastTheirFirstEightBytes) {
    // Three tie in their first 8 bytes, the first one's byte after them is above 127;
    // the first name's 8th byte is above 127.
    for (const char* name : {"abcdefg\xC3\xA9.txt", "abcdefgh\xC3\xA9.txt", "abcdefgh-b.txt", "abcdefgh-a.txt"})
        WriteHostFile(name, name);
    EXPECT_EQ(SearchNames("ABCDEF~*.*", platform::kAnyEntry), "ABCDEF~1.TXT ABCDEF~2.TXT ABCDEF~3.TXT ABCDEF~4.TXT");
    ASSERT_TRUE(platform::EraseFile("ABCDEF~4.TXT").Succeeded());
    EXPECT_FALSE(HostFileExists("abcdefg\xC3\xA9.txt"));
    ASSERT_TRUE(platform::EraseFile("ABCDEF~3.TXT").Succeeded());
    EXPECT_FALSE(HostFileExists("abcdefgh\xC3\xA9.txt"));
    ASSERT_TRUE(platform::EraseFile("ABCDEF~1.TXT").Succeeded());
    EXPECT_FALSE(HostFileExists("abcdefgh-a.txt"));
    EXPECT_TRUE(HostFileExists("abcdefgh-b.txt"));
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
