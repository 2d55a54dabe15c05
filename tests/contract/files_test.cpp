// Files: opening and creating, devices, records, a full disk, text lines, attributes
// and erasing.
#include "platform/api/directories.h"
#include "platform/api/drives.h"
#include "platform/api/files.h"
#include "platform/api/paths.h"
#include "platform/api/search.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

// Each row runs its name through three ways of opening, and the three columns hold the codes
// expected from them, 0 meaning success. MISSING.TXT, for example, is refused twice with 2 and
// then created with 0, while a missing directory or drive gives 3 all three times. Rows that need
// something the backend lacks are skipped.
TEST(Files, OpeningRefusesWhatDosRefuses) {
    PutFile("C:\\SUB\\FILE.TXT", "x");
    PutFile("C:\\LOCKED.TXT", "x");
    // The content has to be in place before the file becomes read-only. The search error is
    // checked at once, because SetAttributes has no result of its own used here.
    platform::SetAttributes("LOCKED.TXT", platform::kReadOnly);
    REQUIRE_EQ(platform::SearchError(), 0);
    struct Case {
        const char* name;
        uint16_t existing;  // OpenExistingFile
        uint16_t text;      // OpenTextForReading
        uint16_t created;   // CreateFile
        Gap needs;  // kNone: every backend
    } cases[] = {
        {"SUB\\FILE.TXT", 0, 0, 0, kNone},
        {"MISSING.TXT", 2, 2, 0, kNone},
        {"NOSUCH\\FILE.TXT", 3, 3, 3, kNone},
        {"Q:\\FILE.TXT", 3, 3, 3, kNone},
        {"SUB", 5, 5, 5, kNone},
        {"LOCKED.TXT", 5, 0, 5, Gap::kStoredAttributes},
        {"BAD+NAME.TXT", 2, 2, 3, Gap::kDosNamesRefused},
        {"TOOLONGNAME.TXT", 2, 2, 0, kNone},  // created as TOOLONGN.TXT
        {"C:\\..\\FILE.TXT", 3, 3, 3, Gap::kDosNamesRefused},
    };
    for (const Case& c : cases) {
        if (c.needs != kNone && Lacks(c.needs)) continue;
        CASE_LABEL(c.name);
        TextView name = ViewOf(c.name);
        platform::FileHandle file;
        // The code comes back twice: as the call's result and through LastIOResult. Asking
        // LastIOResult also clears it, so the second question must give 0.
        CHECK_EQ(platform::OpenExistingFile(file, name).code, c.existing);
        CHECK_EQ(platform::LastIOResult(), c.existing);
        CHECK_EQ(platform::LastIOResult(), 0);
        if (file.IsOpen()) (void)platform::CloseFile(file);
        CHECK_EQ(platform::OpenTextForReading(file, name).code, c.text);
        if (file.IsOpen()) (void)platform::CloseFile(file);
        // Creating comes last because it changes the disk. Done earlier, it would make MISSING.TXT
        // exist and the two opens expected to give 2 would succeed.
        CHECK_EQ(platform::CreateFile(file, name).code, c.created);
        if (file.IsOpen()) (void)platform::CloseFile(file);
    }
    (void)platform::LastIOResult();
    // The refused CreateFile must not have emptied the file. Where attributes are not stored the
    // LOCKED.TXT row is skipped, so the content is still "x" there too.
    CHECK(FileHolds("C:\\LOCKED.TXT", "x"));
    // A handle that was never opened is refused with a code of its own when closed.
    platform::FileHandle closed;
    CHECK_EQ(platform::CloseFile(closed).code, platform::kFileNotOpen);
}

// Three spellings must reach one entry: it is written as "notes.", found on the disk as NOTES,
// opened as "NOTES." and erased as "notes." again.
TEST(Files, AFinalDotIsAnEmptyExtension) {
    REQUIRE(WriteFileThroughPlatform("notes.", "first"));
    CHECK(FileHolds("C:\\NOTES", "first"));
    platform::FileHandle file;
    REQUIRE(platform::OpenExistingFile(file, "NOTES.").Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK(platform::EraseFile("notes.").Succeeded());
    CHECK(!Exists("C:\\NOTES"));
}

TEST(Files, NulIsEverywhereAndAlwaysEmpty) {
    PutFolder("C:\\SUB");
    // The device is recognised by its base name alone, so the extension, the letter case and a
    // directory in front make no difference. SUB has to exist for the last two names.
    const TextView names1[] = {TextView("NUL"), TextView("nul.txt"), TextView("C:\\SUB\\NUL.DAT"), TextView("sub\\Nul")};
    for (TextView name : names1) {
        CASE_LABEL(name);
        platform::FileHandle file;
        REQUIRE(platform::OpenExistingFile(file, name).Succeeded());
        // The write succeeds but stores nothing, so the end check that follows still finds the
        // file at its end.
        REQUIRE(platform::WriteBlock(file, "lost", 4).Succeeded());
        bool atEnd = false;
        REQUIRE(platform::AtEndOfFile(file, atEnd).Succeeded());
        CHECK(atEnd);
        char buffer[4];
        // Starting at 9 shows that the read itself sets the count to 0, rather than leaving the
        // variable alone.
        uint16_t got = 9;
        REQUIRE(platform::ReadBlock(file, buffer, 4, got).Succeeded());
        // Only the count depends on the gap. The read has to succeed on every backend.
        if (!Lacks(Gap::kEmptyNulReads)) CHECK_EQ(got, 0);
        REQUIRE(platform::CloseFile(file).Succeeded());
    }
    // Devices have size 0 as byte files: CON is at its end without reading a key.
    platform::FileHandle console;
    REQUIRE(platform::OpenExistingFile(console, "CON").Succeeded());
    bool atEnd = false;
    REQUIRE(platform::AtEndOfFile(console, atEnd).Succeeded());
    CHECK(atEnd);
    REQUIRE(platform::CloseFile(console).Succeeded());
    platform::FileHandle file;
    // A device name does not make up for a missing directory: the path is checked as well, unlike
    // SUB above, which exists.
    CHECK_EQ(platform::OpenExistingFile(file, "NOSUCH\\NUL").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
}

TEST(Files, ConsoleAndTheEmptyNameReachTheScreen) {
    platform::FileHandle file;
    REQUIRE(platform::CreateFile(file, "CON").Succeeded());
    REQUIRE(platform::WriteTextLine(file, "to con").Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    // An empty name stands for the standard output, so this line lands on row 2, right under the
    // one written through CON.
    REQUIRE(platform::CreateFile(file, "").Succeeded());
    REQUIRE(platform::WriteTextLine(file, "to output").Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK_EQ(ScreenRow(1), "to con");
    CHECK_EQ(ScreenRow(2), "to output");
    // The skip stands after the screen checks, so a backend without console line reads is still
    // held to the output half.
    if (Lacks(Gap::kConsoleLineReads)) return check::Skip("console line reads");
    // The keys are queued before the read asks for them. The carriage return ends the line and is
    // not part of the text read.
    TypeKeys("typed\r");
    Text255 line;
    REQUIRE(platform::OpenTextForReading(file, "").Succeeded());
    REQUIRE(platform::ReadTextLine(file, line).Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK_EQ(line, "typed");
}

uint8_t ThreeHundredRs(uint32_t) { return 'r'; }

TEST(Files, RecordsAndBlocks) {
    // 300 bytes make one whole record of 256 and a rest of 44, which is too short for a second.
    PutFile("C:\\DATA.BIN", 300, ThreeHundredRs);
    platform::FileHandle file;
    REQUIRE(platform::OpenExistingFile(file, "DATA.BIN").Succeeded());
    int32_t size = 0;
    REQUIRE(platform::FileSize(file, size).Succeeded());
    CHECK_EQ(size, 300);
    char record[256];
    CHECK(platform::ReadRecord(file, record, 256).Succeeded());
    bool atEnd = true;
    REQUIRE(platform::AtEndOfFile(file, atEnd).Succeeded());
    CHECK(!atEnd);
    // Only 44 bytes are left, and a partial record is an error. It still uses up those bytes,
    // since the next check finds the file at its end.
    CHECK_EQ(platform::ReadRecord(file, record, 256).code, platform::kDiskReadError);
    CHECK_EQ(platform::LastIOResult(), platform::kDiskReadError);
    REQUIRE(platform::AtEndOfFile(file, atEnd).Succeeded());
    CHECK(atEnd);
    // The handle writes too: at the end, after what was read.
    REQUIRE(platform::WriteBlock(file, "++", 2).Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    // The file grows from 300 to 302 bytes: indexes 0 to 299 are unchanged and 300 and 301 hold
    // the added signs.
    CHECK(FileHolds("C:\\DATA.BIN", 302, [](uint32_t index) -> uint8_t { return index < 300 ? 'r' : '+'; }));
}

TEST(Files, AFullDiskStoresOnlyWhatFitsAndRefusesTheRestWith101) {
    if (Lacks(Gap::kDriveCapacity)) return check::Skip("drives of a chosen size");
    // The figures are exact: of 100 bytes the old file takes 60 and leaves 40. The first write of
    // 30 fits, and the second finds room for 10, stores those and reports the error, so NEW.DAT
    // ends up with 40 bytes.
    AddDrive('A', TextView(), 100);
    PutFile("A:\\OLD.DAT", Repeated('o', 60));
    CHECK_EQ(platform::FreeDiskSpace(1), 40);
    const Text255 thirty = Repeated('n', 30);
    platform::FileHandle file;
    REQUIRE(platform::CreateFile(file, "A:\\NEW.DAT").Succeeded());
    REQUIRE(platform::WriteBlock(file, thirty.Data(), 30).Succeeded());
    CHECK_EQ(platform::WriteBlock(file, thirty.Data(), 30).code, platform::kDiskWriteError);
    CHECK_EQ(platform::LastIOResult(), platform::kDiskWriteError);
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK(FileHolds("A:\\NEW.DAT", Repeated('n', 40)));
    CHECK_EQ(platform::FreeDiskSpace(1), 0);
    // Emptying and erasing give the room back.
    REQUIRE(platform::CreateFile(file, "A:\\NEW.DAT").Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK_EQ(platform::FreeDiskSpace(1), 40);
    REQUIRE(platform::EraseFile("A:\\OLD.DAT").Succeeded());
    CHECK_EQ(platform::FreeDiskSpace(1), 100);
    // Drives count from 1 for A, so 17 is Q, which was not added, and -1 marks it. 0 is the
    // current drive, whose size the test does not set, so only a positive figure is asked for.
    CHECK_EQ(platform::FreeDiskSpace(17), -1);
    CHECK(platform::FreeDiskSpace(0) > 0);
}

TEST(Files, TextLinesFollowTheDosRules) {
    // "one\r\ntwo\rthree\nfour\r\n", 300 L, "\r\n\r\nlast\x1Ahidden\r\n".
    char bytes[400];
    uint32_t count = 0;
    // Each call goes on from the shared count without a bounds check. The pieces add up to 21 +
    // 300 + 17 = 338 bytes, within the 400 of the buffer, so longer text here needs a larger one.
    auto append = [&](TextView text) {
        for (uint8_t index = 0; index < text.Length(); ++index) bytes[count++] = text[index];
    };
    append("one\r\ntwo\rthree\nfour\r\n");
    for (uint16_t index = 0; index < 300; ++index) bytes[count++] = 'L';
    append("\r\n\r\nlast\x1Ahidden\r\n");
    PutFile("C:\\T.TXT", bytes, count);
    // A lone carriage return ends "two", but a lone line feed stays inside "three\nfour". Of the
    // 300 letters 255 fit and the other 45 are dropped, not carried into the next line. The empty
    // entry is the second of the two line ends, and "last" is ended by Ctrl-Z, which hides the
    // rest.
    const Text255 expected[] = {"one", "two", "three\nfour", Repeated('L', 255), "", "last"};
    constexpr uint8_t kExpected = sizeof expected / sizeof expected[0];
    platform::FileHandle file;
    REQUIRE(platform::OpenTextForReading(file, "T.TXT").Succeeded());
    uint8_t lines = 0;
    for (;; ++lines) {
        bool atEnd = false;
        REQUIRE(platform::AtEndOfText(file, atEnd).Succeeded());
        if (atEnd) break;
        Text255 line;
        REQUIRE(platform::ReadTextLine(file, line).Succeeded());
        CASE_LABEL(DecimalText(lines).View());
        // Surplus lines are counted but not compared, which keeps the index inside the array. The
        // count check after the loop then reports them.
        if (lines < kExpected) CHECK_EQ(line, expected[lines]);
    }
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK_EQ(lines, kExpected);
    // The target may be smaller than 255: "one" and "two" each fill its three characters exactly.
    ShortText<3> small;
    REQUIRE(platform::OpenTextForReading(file, "T.TXT").Succeeded());
    REQUIRE(platform::ReadTextLine(file, small).Succeeded());
    REQUIRE(platform::ReadTextLine(file, small).Succeeded());
    CHECK_EQ(small, "two");
    REQUIRE(platform::CloseFile(file).Succeeded());
}

TEST(Files, WrittenLinesEndWithCarriageReturnAndLineFeed) {
    platform::FileHandle file;
    REQUIRE(platform::CreateFile(file, "OUT.TXT").Succeeded());
    REQUIRE(platform::WriteTextLine(file, "first").Succeeded());
    // An empty line still writes its own line end, hence the two in a row in the expected bytes.
    REQUIRE(platform::WriteTextLine(file, "").Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK(FileHolds("C:\\OUT.TXT", "first\r\n\r\n"));
    // A text opened for reading is not written.
    REQUIRE(platform::OpenTextForReading(file, "OUT.TXT").Succeeded());
    CHECK(platform::WriteTextLine(file, "x").Failed());
    REQUIRE(platform::CloseFile(file).Succeeded());
    (void)platform::LastIOResult();
}

TEST(Files, AttributesAreKeptAndReadOnlyRefusesErasing) {
    PutFile("C:\\F.TXT", "f");
    PutFolder("C:\\DIR");
    // This gap is separate from that of stored attributes, so what new entries start with is
    // checked even on a backend that skips the rest.
    if (!Lacks(Gap::kNewEntriesArchived)) {
        CHECK_EQ(platform::GetAttributes("F.TXT"), platform::kArchive);
        CHECK_EQ(platform::GetAttributes("DIR"), platform::kDirectory | platform::kArchive);
    }
    if (Lacks(Gap::kStoredAttributes)) return check::Skip("stored attributes");
    // Setting replaces the whole set instead of adding to it: the archive bit is not among those
    // read back below.
    platform::SetAttributes("F.TXT", platform::kHidden | platform::kSystem | platform::kReadOnly);
    CHECK_EQ(platform::SearchError(), 0);
    CHECK_EQ(platform::GetAttributes("f.txt"), platform::kHidden | platform::kSystem | platform::kReadOnly);
    CHECK_EQ(platform::EraseFile("F.TXT").code, platform::kAccessDenied);
    // Leaving out the read-only bit is what makes the erase succeed that was refused just before.
    platform::SetAttributes("F.TXT", platform::kArchive);
    CHECK_EQ(platform::GetAttributes("F.TXT"), platform::kArchive);
    CHECK(platform::EraseFile("F.TXT").Succeeded());
    // A directory is never read-only; failures go to the search error only.
    platform::SetAttributes("DIR", platform::kReadOnly | platform::kHidden);
    CHECK_EQ(platform::GetAttributes("DIR"), platform::kDirectory | platform::kHidden);
    (void)platform::LastIOResult();
    // A missing entry reads as 0, so only the search error tells the failure. The I/O result was
    // cleared beforehand, so the 0 at the end shows that these calls left it alone.
    CHECK_EQ(platform::GetAttributes("MISSING"), 0);
    CHECK_EQ(platform::SearchError(), platform::kFileNotFound);
    CHECK_EQ(platform::LastIOResult(), 0);
}

TEST(Files, TooManyOpenFiles) {
    // 80 must stay above the number of files a backend can hold open, or nothing fails and the
    // check finds 0. The exact limit is not tested. NUL serves since it needs no file on the disk.
    platform::FileHandle files[80];
    uint16_t failure = 0;
    for (platform::FileHandle& file : files) {
        platform::IOResult result = platform::OpenExistingFile(file, "NUL");
        if (result.Failed()) failure = result.code;
    }
    CHECK_EQ(failure, platform::kTooManyOpenFiles);
    for (platform::FileHandle& file : files)
        if (file.IsOpen()) (void)platform::CloseFile(file);
    (void)platform::LastIOResult();
}

TEST(Files, ErasingNeedsAPlainFile) {
    PutFolder("C:\\DIR");
    CHECK_EQ(platform::EraseFile("MISSING").code, platform::kFileNotFound);
    if (Lacks(Gap::kEraseRefusalCodes)) return check::Skip("the codes of refused erasing");
    CHECK_EQ(platform::EraseFile("NOSUCH\\F").code, platform::kPathNotFound);
    // A directory and a device both exist as names but are not plain files, so they are refused as
    // access denied and not as missing.
    CHECK_EQ(platform::EraseFile("DIR").code, platform::kAccessDenied);
    CHECK_EQ(platform::EraseFile("NUL").code, platform::kAccessDenied);
    (void)platform::LastIOResult();
}

}  // namespace

namespace {

using namespace contract;

// The letters repeat every 26 bytes, so a byte's value shows its position: index 3 is 'D'.
uint8_t Letters(uint32_t index) { return static_cast<uint8_t>('A' + index % 26); }

// The size, the end and the remainder; the position stays where it was.
TEST(Files, SizeEndAndRemainder) {
    constexpr uint16_t kBytes = 4000;
    PutFile("C:\\COPY.DAT", kBytes, Letters);
    platform::FileHandle file;
    REQUIRE(platform::OpenExistingFile(file, "COPY.DAT").Succeeded());
    int32_t size = 0;
    uint16_t remainder = 0, count = 0;
    bool atEnd = true;
    REQUIRE(platform::FileSize(file, size).Succeeded());
    CHECK_EQ(size, kBytes);
    REQUIRE(platform::AtEndOfFile(file, atEnd).Succeeded());
    CHECK(!atEnd);
    REQUIRE(platform::FileSizeRemainder(file, 512, remainder).Succeeded());
    // 4000 is 7 * 512 + 416, so 416 is expected.
    CHECK_EQ(remainder, kBytes % 512);
    char first[3];
    REQUIRE(platform::ReadBlock(file, first, sizeof first, count).Succeeded());
    // Reading "ABC" now proves that the size, end and remainder questions above did not move the
    // position.
    CHECK_EQ(TextView(first, static_cast<uint8_t>(count)), "ABC");
    static uint8_t rest[kBytes];
    // 4000 bytes are asked for and 3997 are left. A short block succeeds and reports its count,
    // where ReadRecord would fail.
    REQUIRE(platform::ReadBlock(file, rest, sizeof rest, count).Succeeded());
    CHECK_EQ(count, kBytes - 3);
    CHECK_EQ(rest[0], 'D');
    REQUIRE(platform::AtEndOfFile(file, atEnd).Succeeded());
    CHECK(atEnd);
    REQUIRE(platform::CloseFile(file).Succeeded());
}

// Lines end at a carriage return (a line feed after it consumed, a lone one kept) and
// the text ends at Ctrl-Z, in a file the platform wrote.
TEST(Files, LinesOfAFileThePlatformWrote) {
    const char bytes[] = "ONE\r\nTWO\nX\r\n\x1aJUNK";
    platform::FileHandle file;
    REQUIRE(platform::CreateFile(file, "LINES.TXT").Succeeded());
    // Written as a block, the line feed and Ctrl-Z reach the disk unchanged. The 1 taken off
    // leaves out the literal's closing zero.
    REQUIRE(platform::WriteBlock(file, bytes, sizeof bytes - 1).Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    REQUIRE(platform::OpenTextForReading(file, "LINES.TXT").Succeeded());
    Text255 line;
    bool atEnd = true;
    REQUIRE(platform::AtEndOfText(file, atEnd).Succeeded());
    CHECK(!atEnd);
    REQUIRE(platform::ReadTextLine(file, line).Succeeded());
    CHECK_EQ(line, "ONE");
    REQUIRE(platform::ReadTextLine(file, line).Succeeded());
    CHECK_EQ(line, "TWO\nX");
    // The next byte is Ctrl-Z, so the text is at its end although "JUNK" still follows in the
    // file.
    REQUIRE(platform::AtEndOfText(file, atEnd).Succeeded());
    CHECK(atEnd);
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK(platform::EraseFile("LINES.TXT").Succeeded());
}

// However the two names are written, they reach one file or they do not.
TEST(Files, SameFileHoweverItIsNamed) {
    PutFile("C:\\FILES\\COPY.DAT", "x");
    REQUIRE_EQ(platform::ChangeDirectory("FILES").code, 0);
    // From inside FILES the short name means C:\FILES\COPY.DAT. The long one goes up, down again
    // and through a dot to the same place, and differs in case.
    CHECK(platform::IsSameFile("COPY.DAT", "c:\\files\\..\\FILES\\.\\copy.dat"));
    CHECK(!platform::IsSameFile("COPY.DAT", "FILES.EXE"));
    CHECK(!platform::IsSameFile("COPY.DAT", "NOSUCH.DAT"));
}

}  // namespace
