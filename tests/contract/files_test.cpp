// Files: opening and creating, devices, records, a full disk, text lines and
// attributes.
#include <vector>

#include "platform/api/directories.h"
#include "platform/api/drives.h"
#include "platform/api/search.h"
#include "tests/contract/contract_fixture.h"

namespace {

using dostest::Str;
using dostest::View;
using dostest::WriteFile;

class FilesTest : public contract::ContractTest {};

TEST_F(FilesTest, OpeningRefusesWhatDosRefuses) {
    Seam().PutFile("C:\\SUB\\FILE.TXT", "x");
    Seam().PutFile("C:\\LOCKED.TXT", "x");
    platform::SetAttributes("LOCKED.TXT", platform::kReadOnly);
    ASSERT_EQ(platform::SearchError(), 0);
    struct Case {
        const char* name;
        uint16_t existing;  // OpenExistingFile
        uint16_t text;      // OpenTextForReading
        uint16_t created;   // CreateFile
    } cases[] = {
        {"SUB\\FILE.TXT", 0, 0, 0},
        {"MISSING.TXT", 2, 2, 0},
        {"NOSUCH\\FILE.TXT", 3, 3, 3},
        {"Q:\\FILE.TXT", 3, 3, 3},
        {"SUB", 5, 5, 5},
        {"LOCKED.TXT", 5, 0, 5},
        {"BAD+NAME.TXT", 2, 2, 3},
        {"TOOLONGNAME.TXT", 2, 2, 0},  // created as TOOLONGN.TXT
        {"C:\\..\\FILE.TXT", 3, 3, 3},
    };
    for (const Case& c : cases) {
        platform::FileHandle file;
        EXPECT_EQ(platform::OpenExistingFile(file, View(c.name)).code, c.existing) << c.name;
        EXPECT_EQ(platform::LastIOResult(), c.existing) << c.name;
        EXPECT_EQ(platform::LastIOResult(), 0) << c.name;
        if (file.IsOpen()) (void)platform::CloseFile(file);
        EXPECT_EQ(platform::OpenTextForReading(file, View(c.name)).code, c.text) << c.name;
        if (file.IsOpen()) (void)platform::CloseFile(file);
        EXPECT_EQ(platform::CreateFile(file, View(c.name)).code, c.created) << c.name;
        if (file.IsOpen()) (void)platform::CloseFile(file);
    }
    (void)platform::LastIOResult();
    EXPECT_EQ(Seam().FileBytes("C:\\LOCKED.TXT"), "x");
    platform::FileHandle closed;
    EXPECT_EQ(platform::CloseFile(closed).code, platform::kFileNotOpen);
}

TEST_F(FilesTest, AFinalDotIsAnEmptyExtension) {
    WriteFile("notes.", "first");
    EXPECT_EQ(Seam().FileBytes("C:\\NOTES"), "first");
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenExistingFile(file, "NOTES.").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_TRUE(platform::EraseFile("notes.").Succeeded());
    EXPECT_FALSE(Seam().Exists("C:\\NOTES"));
}

TEST_F(FilesTest, NulIsEverywhereAndAlwaysEmpty) {
    Seam().PutFolder("C:\\SUB");
    for (const char* name : {"NUL", "nul.txt", "C:\\SUB\\NUL.DAT", "sub\\Nul"}) {
        platform::FileHandle file;
        ASSERT_TRUE(platform::OpenExistingFile(file, View(name)).Succeeded()) << name;
        ASSERT_TRUE(platform::WriteBlock(file, "lost", 4).Succeeded());
        bool atEnd = false;
        ASSERT_TRUE(platform::AtEndOfFile(file, atEnd).Succeeded());
        EXPECT_TRUE(atEnd) << name;
        char buffer[4];
        uint16_t got = 9;
        ASSERT_TRUE(platform::ReadBlock(file, buffer, 4, got).Succeeded());
        EXPECT_EQ(got, 0) << name;
        ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    }
    // Devices have size 0 as byte files: CON is at its end without reading a key.
    platform::FileHandle console;
    ASSERT_TRUE(platform::OpenExistingFile(console, "CON").Succeeded());
    bool atEnd = false;
    ASSERT_TRUE(platform::AtEndOfFile(console, atEnd).Succeeded());
    EXPECT_TRUE(atEnd);
    ASSERT_TRUE(platform::CloseFile(console).Succeeded());
    platform::FileHandle file;
    EXPECT_EQ(platform::OpenExistingFile(file, "NOSUCH\\NUL").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
}

TEST_F(FilesTest, ConsoleAndTheEmptyNameReachTheScreen) {
    platform::FileHandle file;
    ASSERT_TRUE(platform::CreateFile(file, "CON").Succeeded());
    ASSERT_TRUE(platform::WriteTextLine(file, "to con").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    ASSERT_TRUE(platform::CreateFile(file, "").Succeeded());
    ASSERT_TRUE(platform::WriteTextLine(file, "to output").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(Seam().ScreenRow(1), "to con");
    EXPECT_EQ(Seam().ScreenRow(2), "to output");
    Seam().TypeKeys("typed\r");
    Text255 line;
    ASSERT_TRUE(platform::OpenTextForReading(file, "").Succeeded());
    ASSERT_TRUE(platform::ReadTextLine(file, line).Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(Str(line), "typed");
}

TEST_F(FilesTest, RecordsAndBlocks) {
    Seam().PutFile("C:\\DATA.BIN", std::string(300, 'r'));
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenExistingFile(file, "DATA.BIN").Succeeded());
    int32_t size = 0;
    ASSERT_TRUE(platform::FileSize(file, size).Succeeded());
    EXPECT_EQ(size, 300);
    char record[256];
    EXPECT_TRUE(platform::ReadRecord(file, record, 256).Succeeded());
    bool atEnd = true;
    ASSERT_TRUE(platform::AtEndOfFile(file, atEnd).Succeeded());
    EXPECT_FALSE(atEnd);
    EXPECT_EQ(platform::ReadRecord(file, record, 256).code, platform::kDiskReadError);
    EXPECT_EQ(platform::LastIOResult(), platform::kDiskReadError);
    ASSERT_TRUE(platform::AtEndOfFile(file, atEnd).Succeeded());
    EXPECT_TRUE(atEnd);
    // The handle writes too: at the end, after what was read.
    ASSERT_TRUE(platform::WriteBlock(file, "++", 2).Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(Seam().FileBytes("C:\\DATA.BIN"), std::string(300, 'r') + "++");
}

TEST_F(FilesTest, AFullDiskStoresOnlyWhatFitsAndRefusesTheRestWith101) {
    Seam().AddDrive('A', "", 100);
    Seam().PutFile("A:\\OLD.DAT", std::string(60, 'o'));
    EXPECT_EQ(platform::FreeDiskSpace(1), 40);
    platform::FileHandle file;
    ASSERT_TRUE(platform::CreateFile(file, "A:\\NEW.DAT").Succeeded());
    ASSERT_TRUE(platform::WriteBlock(file, std::string(30, 'n').data(), 30).Succeeded());
    EXPECT_EQ(platform::WriteBlock(file, std::string(30, 'n').data(), 30).code, platform::kDiskWriteError);
    EXPECT_EQ(platform::LastIOResult(), platform::kDiskWriteError);
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(Seam().FileBytes("A:\\NEW.DAT"), std::string(40, 'n'));
    EXPECT_EQ(platform::FreeDiskSpace(1), 0);
    // Emptying and erasing give the room back.
    ASSERT_TRUE(platform::CreateFile(file, "A:\\NEW.DAT").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(platform::FreeDiskSpace(1), 40);
    ASSERT_TRUE(platform::EraseFile("A:\\OLD.DAT").Succeeded());
    EXPECT_EQ(platform::FreeDiskSpace(1), 100);
    EXPECT_EQ(platform::FreeDiskSpace(17), -1);
    EXPECT_GT(platform::FreeDiskSpace(0), 0);
}

TEST_F(FilesTest, TextLinesFollowTheDosRules) {
    std::string longLine(300, 'L');
    Seam().PutFile("C:\\T.TXT", "one\r\ntwo\rthree\nfour\r\n" + longLine + "\r\n\r\nlast\x1Ahidden\r\n");
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenTextForReading(file, "T.TXT").Succeeded());
    std::vector<std::string> lines;
    for (;;) {
        bool atEnd = false;
        ASSERT_TRUE(platform::AtEndOfText(file, atEnd).Succeeded());
        if (atEnd) break;
        Text255 line;
        ASSERT_TRUE(platform::ReadTextLine(file, line).Succeeded());
        lines.push_back(Str(line));
    }
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    std::vector<std::string> expected = {"one", "two", "three\nfour", std::string(255, 'L'), "", "last"};
    EXPECT_EQ(lines, expected);
    ShortText<3> small;
    ASSERT_TRUE(platform::OpenTextForReading(file, "T.TXT").Succeeded());
    ASSERT_TRUE(platform::ReadTextLine(file, small).Succeeded());
    ASSERT_TRUE(platform::ReadTextLine(file, small).Succeeded());
    EXPECT_EQ(Str(small), "two");
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
}

TEST_F(FilesTest, WrittenLinesEndWithCarriageReturnAndLineFeed) {
    platform::FileHandle file;
    ASSERT_TRUE(platform::CreateFile(file, "OUT.TXT").Succeeded());
    ASSERT_TRUE(platform::WriteTextLine(file, "first").Succeeded());
    ASSERT_TRUE(platform::WriteTextLine(file, "").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(Seam().FileBytes("C:\\OUT.TXT"), "first\r\n\r\n");
    // A text opened for reading is not written.
    ASSERT_TRUE(platform::OpenTextForReading(file, "OUT.TXT").Succeeded());
    EXPECT_TRUE(platform::WriteTextLine(file, "x").Failed());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    (void)platform::LastIOResult();
}

TEST_F(FilesTest, AttributesAreKeptAndReadOnlyRefusesErasing) {
    Seam().PutFile("C:\\F.TXT", "f");
    Seam().PutFolder("C:\\DIR");
    EXPECT_EQ(platform::GetAttributes("F.TXT"), platform::kArchive);
    EXPECT_EQ(platform::GetAttributes("DIR"), platform::kDirectory | platform::kArchive);
    platform::SetAttributes("F.TXT", platform::kHidden | platform::kSystem | platform::kReadOnly);
    EXPECT_EQ(platform::SearchError(), 0);
    EXPECT_EQ(platform::GetAttributes("f.txt"), platform::kHidden | platform::kSystem | platform::kReadOnly);
    EXPECT_EQ(platform::EraseFile("F.TXT").code, platform::kAccessDenied);
    platform::SetAttributes("F.TXT", platform::kArchive);
    EXPECT_EQ(platform::GetAttributes("F.TXT"), platform::kArchive);
    EXPECT_TRUE(platform::EraseFile("F.TXT").Succeeded());
    // A directory is never read-only; failures go to the search error only.
    platform::SetAttributes("DIR", platform::kReadOnly | platform::kHidden);
    EXPECT_EQ(platform::GetAttributes("DIR"), platform::kDirectory | platform::kHidden);
    (void)platform::LastIOResult();
    EXPECT_EQ(platform::GetAttributes("MISSING"), 0);
    EXPECT_EQ(platform::SearchError(), platform::kFileNotFound);
    EXPECT_EQ(platform::LastIOResult(), 0);
}

TEST_F(FilesTest, TooManyOpenFiles) {
    std::vector<platform::FileHandle> files(80);
    uint16_t failure = 0;
    for (platform::FileHandle& file : files) {
        platform::IOResult result = platform::OpenExistingFile(file, "NUL");
        if (result.Failed()) failure = result.code;
    }
    EXPECT_EQ(failure, platform::kTooManyOpenFiles);
    for (platform::FileHandle& file : files)
        if (file.IsOpen()) (void)platform::CloseFile(file);
    (void)platform::LastIOResult();
}

}  // namespace
