/*
 * Loads message files written to the fixture's drive and checks what the catalogue then answers:
 * texts, count, status and free heap. The files are built from 256-byte records, a text and its
 * filler, of which only the text may show. Catalogue and heap are shared state, so several tests
 * load a good file before a bad one, or give the heap an exact size, to see that nothing stays
 * taken. The last tests reach the same loading through the LANG command and the interpreter's
 * start-up.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "catalogue/catalogue.h"
#include "platform/api/console.h"
#include "platform/api/heap.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/tool_run_helpers.h"

namespace {

using testsupport::MessageRecordBytes;

std::string Text(const Text255& text) { return std::string(text.Data(), text.Length()); }

std::string Message(int16_t number, const std::string& argument = "") {
    return Text(GetMessage(number, TextView(argument.data(), static_cast<uint8_t>(argument.size()))));
}

class CatalogueTest : public testsupport::DriveFixture {
protected:
    void Load(const char* name) { LoadCatalogue(TextView(name, static_cast<uint8_t>(std::string(name).size()))); }

    // Three messages whose record filler must never show.
    void LoadThreeMessages() {
        // The second record is empty but filled with "$": read past its length, it would show as
        // repeated arguments.
        WriteHostFile("THREE.MSG", MessageRecordBytes("Cannot open $ now", 'Z') +
                                       MessageRecordBytes("", '$') + MessageRecordBytes("$ and $", 'Q'));
        Load("three.msg");
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
    }
};

TEST_F(CatalogueTest, WithoutCatalogueEveryMessageIsMsg) {
    for (int16_t number : {-1, 0, 1, 35, 8191, 32767}) EXPECT_EQ(Message(number, "A.TXT"), "<msg>");
}

TEST_F(CatalogueTest, LoadsEachRecordAsOneMessageAndIgnoresTheFiller) {
    LoadThreeMessages();
    EXPECT_EQ(CatalogueCount(), 3);
    EXPECT_EQ(Message(1, "A.TXT"), "Cannot open A.TXT now");
    EXPECT_EQ(Message(2, "A.TXT"), "");
    EXPECT_EQ(Message(3, "B"), "B and B");
    EXPECT_EQ(Message(3), " and ");
}

TEST_F(CatalogueTest, NumbersOutsideTheFileGiveMsg) {
    LoadThreeMessages();
    for (int16_t number : {-5, 0, 4, 35}) EXPECT_EQ(Message(number, "X"), "<msg>") << number;
}

TEST_F(CatalogueTest, EmptyFileLoadsWithoutMessages) {
    WriteHostFile("EMPTY.MSG", "");
    Load("empty.msg");
    // No bytes at all are a whole number of records, namely none, so this is a loaded catalogue
    // and not a format error.
    EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
    EXPECT_EQ(CatalogueCount(), 0);
    EXPECT_EQ(Message(1), "<msg>");
}

TEST_F(CatalogueTest, FailedLoadsLeaveNoCatalogueAndNoHeapInUse) {
    uint32_t freeAtStart = platform::FreeHeapMemory();
    std::string partial;
    for (int i = 0; i < 35; ++i) partial += MessageRecordBytes("text");
    // 35 records of 256 bytes and 10 bytes more: the size is no multiple of 256, and the whole
    // records are refused along with the rest.
    WriteHostFile("PARTIAL.MSG", partial + std::string(10, 'x'));
    WriteHostFile("LOCKED.MSG", MessageRecordBytes("locked"));
    chmod((DrivePath() + "/LOCKED.MSG").c_str(), 0444);

    struct Failure {
        const char* name;
        CatalogueStatus status;
    };
    const Failure failures[] = {
        {"nothere.msg", CatalogueStatus::kFileNotFound},
        {"NOSUCH\\three.msg", CatalogueStatus::kFileNotFound},
        {"locked.msg", CatalogueStatus::kFileNotFound},
        {"partial.msg", CatalogueStatus::kInvalidFileFormat},
    };
    for (const Failure& failure : failures) {
        // A good catalogue comes first each time, so the failed load must also give back the
        // memory of the one it replaces.
        LoadThreeMessages();
        Load(failure.name);
        EXPECT_EQ(LastCatalogueStatus(), failure.status) << failure.name;
        EXPECT_EQ(CatalogueCount(), 0) << failure.name;
        EXPECT_EQ(Message(1), "<msg>") << failure.name;
        EXPECT_EQ(platform::FreeHeapMemory(), freeAtStart) << failure.name;
    }
}

std::string Records(int count, const std::string& text) {
    std::string records;
    for (int i = 0; i < count; ++i) records += MessageRecordBytes(text);
    return records;
}

// A table entry of 4 bytes per message and each text with its length byte, nothing
// more: the larger files need more than a heap beside the stack in 64 KB could give.
TEST_F(CatalogueTest, MemoryTestCountsTableAndTextsExactly) {
    // The need is 4 bytes a message plus each text with its length byte: 12 + 268 = 280, then 2000
    // x (4 + 13) = 34000, then 8191 x (4 + 1) = 40955.
    struct SizedCase {
        std::string records;
        uint32_t need;
        int16_t lastNumber;
        std::string lastText;
    } cases[] = {
        {MessageRecordBytes(std::string(10, 'a'), 'f') + MessageRecordBytes("") +
             MessageRecordBytes(std::string(255, 'b')),
         3 * 4 + (11 + 1 + 256), 3, std::string(255, 'b')},
        {Records(2000, std::string(12, 'c')), 34000, 2000, std::string(12, 'c')},
        {Records(kMaximumMessages, ""), 40955, kMaximumMessages, ""},
    };
    for (const SizedCase& c : cases) {
        WriteHostFile("SIZED.MSG", c.records);
        // The catalogue lives in the heap, so it is freed before the heap under it is replaced.
        FreeCatalogue();
        host::ResetHeap(c.need);
        Load("sized.msg");
        EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded) << c.need;
        EXPECT_EQ(platform::FreeHeapMemory(), 0u) << c.need;
        EXPECT_EQ(Message(c.lastNumber), c.lastText) << c.need;
        EXPECT_EQ(Message(static_cast<int16_t>(c.lastNumber + 1)), "<msg>") << c.need;
        FreeCatalogue();
        EXPECT_EQ(platform::FreeHeapMemory(), c.need) << c.need;

        // One byte too few must refuse the file and leave nothing taken.
        host::ResetHeap(c.need - 1);
        Load("sized.msg");
        EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kNotEnoughMemory) << c.need;
        EXPECT_EQ(CatalogueCount(), 0) << c.need;
        EXPECT_EQ(platform::FreeHeapMemory(), c.need - 1) << c.need;
    }
}

TEST_F(CatalogueTest, HoldsAtMostEightThousandOneHundredNinetyOneMessages) {
    std::string records = Records(kMaximumMessages, "");
    WriteHostFile("LIMIT.MSG", records);
    WriteHostFile("OVER.MSG", records + MessageRecordBytes(""));
    uint32_t freeAtStart = platform::FreeHeapMemory();

    Load("limit.msg");
    EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
    EXPECT_EQ(CatalogueCount(), kMaximumMessages);

    // The 8192nd record is refused with the memory status, and the catalogue of limit.msg, loaded
    // just before, is gone too.
    Load("over.msg");
    EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kNotEnoughMemory);
    EXPECT_EQ(CatalogueCount(), 0);
    EXPECT_EQ(platform::FreeHeapMemory(), freeAtStart);
}

// Files past 2 GiB (sparse): their true size decides whether the records are whole.
TEST_F(CatalogueTest, FilesPastTwoGibibytesAreJudgedByTheirTrueSize) {
    struct SizeCase {
        uint64_t size;
        CatalogueStatus status;
    };
    // Held in a signed 32-bit number, 2 GiB + 256 would turn negative and 4 GiB would become 0,
    // the size of an empty file, which loads. The third size is one byte short of a whole record,
    // so the format is judged before the number of messages.
    const uint64_t twoGibibytes = uint64_t{1} << 31;
    const SizeCase cases[] = {
        {twoGibibytes + 256, CatalogueStatus::kNotEnoughMemory},
        {twoGibibytes * 2, CatalogueStatus::kNotEnoughMemory},
        {twoGibibytes + 255, CatalogueStatus::kInvalidFileFormat},
    };
    for (const SizeCase& c : cases) {
        WriteHostFile("HUGE.MSG", "");
        ASSERT_EQ(::truncate((DrivePath() + "/HUGE.MSG").c_str(), static_cast<off_t>(c.size)), 0);
        Load("huge.msg");
        EXPECT_EQ(LastCatalogueStatus(), c.status) << c.size;
        EXPECT_EQ(CatalogueCount(), 0) << c.size;
    }
}

TEST_F(CatalogueTest, StatusTexts) {
    // Start-up prints these words after the file name, so the screen text searched for in the
    // start-up test depends on them.
    EXPECT_EQ(StatusText(CatalogueStatus::kLoaded), TextView("Loaded"));
    EXPECT_EQ(StatusText(CatalogueStatus::kFileNotFound), TextView("File not found"));
    EXPECT_EQ(StatusText(CatalogueStatus::kInvalidFileFormat), TextView("Invalid file format"));
    EXPECT_EQ(StatusText(CatalogueStatus::kNotEnoughMemory), TextView("Not enougth memory"));
}

TEST_F(CatalogueTest, LangReportsInTheColourInForce) {
    LoadThreeMessages();
    platform::SetTextColour(5);
    EXPECT_EQ(RunLine("LANG nothere.msg"), -1);
    EXPECT_EQ(Row(1), "File not found");
    EXPECT_EQ(Row(2), "!!!Re-use LANG to load another or default language file!!!");
    EXPECT_EQ(Colour(1, 1), 5);
    EXPECT_EQ(Colour(1, 2), 5);
    EXPECT_EQ(Message(1), "<msg>");

    RunLine("LANG three.msg");
    // The screen is not cleared in between, so this report follows in row 3; the hint belongs to a
    // failed load, which leaves row 4 empty.
    EXPECT_EQ(Row(3), "Loaded");
    EXPECT_EQ(Row(4), "");
    EXPECT_EQ(Message(3, "B"), "B and B");
}

TEST_F(CatalogueTest, LangWithoutWordOnePrintsNothingAndKeepsTheCatalogue) {
    LoadThreeMessages();
    // Words are split at single spaces: in "LANG  three.msg" word 1 is the empty text between the
    // two spaces, and the name is word 2.
    for (const char* line : {"LANG", "LANG ", "LANG  three.msg", "lang"}) {
        RunLine(line);
        EXPECT_EQ(Screen(), "") << line;
        EXPECT_EQ(Message(3, "B"), "B and B") << line;
    }
}

TEST_F(CatalogueTest, StartUpReportsAPartialFileAndRunsOn) {
    WriteHostFile("TRELCMDI.LNG", "bad.msg\r\n");
    // 256 + 4 bytes are no whole number of records. The report spells the name as TRELCMDI.LNG
    // does, not as the file on the drive.
    WriteHostFile("BAD.MSG", MessageRecordBytes("x") + "tail");
    EXPECT_EQ(RunInterpreterWithKeys("EXIT\r"), 0);
    std::string screen = Screen();
    EXPECT_NE(screen.find("Using message file: \"bad.msg\": Invalid file format\n"
                          "WARNING! Messages are not available!\n"),
              std::string::npos)
        << screen;
}

}  // namespace
