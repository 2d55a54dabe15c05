// Typed names longer than 8.3: the host entry of exactly that long name, else the name
// DOS cuts them to; and the folder's names kept across this layer's own erasures.
#include "platform/api/directories.h"
#include "platform/api/search.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::SearchNames;
using dostest::View;

class TypedNamesTest : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        for (const char* name : {"longname.txt", "longname2.txt", "abcdefghij.exe", "TwinLongName.txt",
                                 "twinlongname.txt", "longfoldername/inner.txt"})
            WriteHostFile(name, name);
    }
};

TEST_F(TypedNamesTest, SearchesReachTheEntryOfTheLongNameOrTheCut) {
    struct Case {
        const char* pattern;
        const char* found;  // names found, or the search error
    } cases[] = {
        {"longname2.txt", "LONGNA~1.TXT"},
        {"LongName2.TXT", "LONGNA~1.TXT"},
        {"abcdefghij.exe", "ABCDEF~1.EXE"},
        {"longfoldername\\inner.txt", "INNER.TXT"},
        {"C:\\LONGFOLDERNAME\\*.*", ". .. INNER.TXT"},
        // No such long name: cut as DOS cuts it.
        {"longname3.txt", "LONGNAME.TXT"},
        {"longname.text", "error 2"},
        // A wildcard is never a long name; its parts are cut.
        {"longname2*.txt", "LONGNAME.TXT"},
        // Case twins: the first in host-name order, as for plain names.
        {"twinlongname.txt", "TWINLO~1.TXT"},
        // Cut to no valid DOS name.
        {"abc+defghij.txt", "error 3"},
        {"longfolder+name\\inner.txt", "error 3"},
        // A control character refuses it even past the cut; other characters there go.
        {"longname.txt\nmore", "error 3"},
        {"longname.txt\tx", "error 3"},
        {"longname.txt more", "LONGNAME.TXT"},
        {"longname.txt+", "LONGNAME.TXT"},
    };
    for (const Case& c : cases) {
        std::string found = SearchNames(c.pattern, platform::kAnyEntry);
        if (found.empty()) found = "error " + std::to_string(platform::SearchError());
        EXPECT_EQ(found, c.found) << c.pattern;
    }
}

TEST_F(TypedNamesTest, ServicesActOnTheLongNamedEntry) {
    ASSERT_TRUE(platform::EraseFile("longname2.txt").Succeeded());
    EXPECT_FALSE(HostFileExists("longname2.txt"));
    EXPECT_TRUE(HostFileExists("longname.txt"));
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenExistingFile(file, "C:\\longfoldername\\inner.txt").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    ASSERT_EQ(platform::ChangeDirectory("longfoldername").code, 0);
    EXPECT_EQ(dostest::Str(platform::CurrentDirectory(0)), "C:\\LONGFO~1");
    EXPECT_EQ(platform::EraseFile("abc+defghij.txt").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
}

TEST_F(TypedNamesTest, NewEntriesTakeTheCutName) {
    struct Case {
        const char* typed;
        bool folder;
        const char* created;
    } cases[] = {
        {"longdirname", true, "LONGDIRN"},
        {"longer.text", false, "LONGER.TEX"},
        {"archive.tar.gz", false, "ARCHIVE.TAR"},
    };
    for (const Case& c : cases) {
        platform::FileHandle file;
        bool made = c.folder ? platform::MakeDirectory(View(c.typed)).Succeeded()
                             : platform::CreateFile(file, View(c.typed)).Succeeded();
        ASSERT_TRUE(made) << c.typed;
        if (file.IsOpen()) {
            ASSERT_TRUE(platform::CloseFile(file).Succeeded());
        }
        EXPECT_TRUE(HostFileExists(c.created)) << c.typed;
    }
    EXPECT_EQ(platform::MakeDirectory("abc+defghij").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
}

TEST_F(TypedNamesTest, ErasingReadsNoFolderAgain) {
    for (int i = 0; i < 40; ++i) WriteHostFile("many/file" + std::to_string(i) + ".dat", "x");
    ASSERT_EQ(platform::ChangeDirectory("MANY").code, 0);
    std::string names = SearchNames("*.*", 0);
    ASSERT_EQ(names.substr(0, 10), "FILE0.DAT ");
    (void)host::TakeFolderReadCount();
    for (size_t start = 0; start < names.size();) {
        size_t end = std::min(names.find(' ', start), names.size());
        ASSERT_TRUE(platform::EraseFile(View(names.substr(start, end - start))).Succeeded());
        start = end + 1;
    }
    // Each erasure keeps the names the listing read: no folder is read again.
    EXPECT_EQ(host::TakeFolderReadCount(), 0u);
    EXPECT_EQ(SearchNames("*.*", 0), "");
}

TEST_F(TypedNamesTest, CreatingNewNamesReadsTheFolderOnce) {
    // A folder changed just now is unsettled; the misses that precede each of this
    // layer's own creations must not read it again, or COPY *.* would be quadratic.
    WriteHostFile("fresh/first.dat", "x");
    ASSERT_EQ(platform::ChangeDirectory("FRESH").code, 0);
    (void)host::TakeFolderReadCount();
    for (int i = 0; i < 40; ++i) {
        std::string name = "NEW" + std::to_string(i) + ".DAT";
        platform::FileHandle file;
        ASSERT_EQ(platform::OpenTextForReading(file, View(name)).code, platform::kFileNotFound) << name;
        ASSERT_TRUE(platform::CreateFile(file, View(name)).Succeeded()) << name;
        ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    }
    EXPECT_LE(host::TakeFolderReadCount(), 3u);  // the first lookups only, not one a file
    EXPECT_EQ(SearchNames("NEW39.DAT", 0), "NEW39.DAT");
}

TEST_F(TypedNamesTest, AliasNumbersStayAndComeBackAlike) {
    WriteHostFile("longname3.txt", "3");
    EXPECT_EQ(SearchNames("LONGNA~*.TXT", platform::kAnyEntry), "LONGNA~1.TXT LONGNA~2.TXT");
    // An erased alias gives its number to the next new name; the others keep theirs.
    ASSERT_TRUE(platform::EraseFile("LONGNA~1.TXT").Succeeded());
    WriteHostFile("longname4.txt", "4");
    EXPECT_EQ(SearchNames("longname3.txt", platform::kAnyEntry), "LONGNA~2.TXT");
    EXPECT_EQ(SearchNames("longname4.txt", platform::kAnyEntry), "LONGNA~1.TXT");
    // A fresh start numbers in host-name order.
    host::ResetDosState();
    EXPECT_EQ(SearchNames("longname3.txt", platform::kAnyEntry), "LONGNA~1.TXT");
    EXPECT_EQ(SearchNames("longname4.txt", platform::kAnyEntry), "LONGNA~2.TXT");
}

}  // namespace
