// The batch runner: text-file lines, echo and its colours, the "@" prefix, nesting and
// its limit, and the read-failure questions.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "launch/batch_level.h"
#include "launch/launch.h"
#include "platform/api/console.h"
#include "platform/api/errors.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "shell/common/echo_flag.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/test_texts.h"

namespace {

using testsupport::Message;
using testsupport::ColourInForce;

using testsupport::DriveFixture;

// RecordLine leaves its lines here; SetUp and LinesRunFrom empty the list, so no earlier run
// shows.
std::vector<std::string> recordedLines;

// Copied by length, so a zero byte inside a line survives.
void RecordLine(const Text255& line) { recordedLines.emplace_back(line.Data(), line.Length()); }

class BatchTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        LoadEnglishCatalogue();
        recordedLines.clear();
    }
    // The lines the runner hands on for a file of `bytes`.
    std::vector<std::string> LinesRunFrom(const std::string& bytes) {
        WriteHostFile("T.BAT", bytes);
        recordedLines.clear();
        // RecordLine takes the place of RunCommandLine, so the lines are noted as handed on and no
        // command in them runs.
        RunBatchFile("T.BAT", RecordLine);
        return recordedLines;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // The cursor's own row is left out: after output that ends its line, it is the empty row
        // below.
        for (uint8_t row = 1; row < platform::CursorRow(); ++row) rows.push_back(Row(row));
        return rows;
    }
};

struct LinesCase {
    const char* title;
    std::string bytes;
    std::vector<std::string> lines;
};

// A carriage return ends a line and takes a line feed right after it along; a line feed elsewhere
// stays in the text, so "A\n\rB" gives "A\n" and "B". The literals are split after \x1a because a
// hex escape would swallow the C, D or B that follows.
TEST_F(BatchTest, HandsOnEveryLineByTheTextFileRules) {
    // 300 characters in two letters: a cut at 255 keeps 150 a and 105 b, so the expected text
    // shows that the last 45 are the ones dropped.
    const std::string longLine = std::string(150, 'a') + std::string(150, 'b');
    const LinesCase cases[] = {
        {"cr lf", "A\r\nB\r\n", {"A", "B"}},
        {"lone cr, no final line end", "A\rB", {"A", "B"}},
        {"lone lf is ordinary", "A\nB\n", {"A\nB\n"}},
        {"lf before cr", "A\n\rB", {"A\n", "B"}},
        {"empty lines included", "A\r\n\r\n\rB", {"A", "", "", "B"}},
        {"ctrl-z ends the file", "AB\x1a" "CD\r\nE", {"AB"}},
        {"ctrl-z after a line end", "A\r\n\x1a" "B\r\n", {"A"}},
        {"only ctrl-z", "\x1a", {}},
        {"empty file", "", {}},
        {"one @ removed", "@A\r\n@\r\n@@B\r\n", {"A", "", "@B"}},
        {"nul and 255 kept", std::string("X\0Y\xff\r\n\xff", 7), {std::string("X\0Y\xff", 4), "\xff"}},
        {"long line cut at 255, next line read", longLine + "\r\nNEXT", {longLine.substr(0, 255), "NEXT"}},
        {"long line without line end", std::string(1000, 'c'), {std::string(255, 'c')}},
    };
    for (const LinesCase& test : cases) {
        SCOPED_TRACE(test.title);
        EXPECT_EQ(LinesRunFrom(test.bytes), test.lines);
    }
}

TEST_F(BatchTest, AnyBytesEndInBoundedLines) {
    std::string bytes;
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int i = 0; i < 40000; ++i) {
        state = state * 1103515245u + 12345u;
        // No Ctrl-Z, so the whole file is read.
        char byte = static_cast<char>((state >> 16) & 0xff);
        bytes += byte == '\x1a' ? 'z' : byte;
    }
    std::vector<std::string> lines = LinesRunFrom(bytes);
    size_t carriageReturns = 0;
    for (char byte : bytes) carriageReturns += byte == '\r';
    // Each carriage return ends one line, empty or not, and bytes after the last one may add
    // another, so their count is a lower bound.
    EXPECT_GE(lines.size(), carriageReturns);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 255u);
        EXPECT_EQ(line.find('\r'), std::string::npos);
    }
    EXPECT_EQ(BatchDepth(), 0);
}

TEST_F(BatchTest, EchoesLinesAsPromptAndLineInTheirColours) {
    WriteHostFile("T.BAT", "ECHO hi\r\n@VER\r\n\r\n");

    RunLine("T");

    // Row 3 is the empty line VER prints first; @VER itself leaves no echo. Row 6 is the echoed
    // empty batch line, a prompt with nothing after it.
    std::vector<std::string> expected = {"C:\\>ECHO hi", "hi", "", " Trel Command Interpreter"};
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 6u) << Screen();
    rows.erase(rows.begin() + 4);  // the version line's credit is not fixed
    expected.push_back("C:\\>");
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Row(5).rfind(" Version 0.2", 0), 0u);
    // Colour takes the column, then the row. The prompt "C:\>" fills columns 1 to 4 in light
    // green; the line starts at column 5 in green, which ECHO keeps for its output in row 2.
    EXPECT_EQ(Colour(1, 1), platform::kLightGreen);
    EXPECT_EQ(Colour(4, 1), platform::kLightGreen);
    EXPECT_EQ(Colour(5, 1), platform::kGreen);
    EXPECT_EQ(Colour(1, 2), platform::kGreen);
    EXPECT_EQ(Colour(1, 6), platform::kLightGreen);
    EXPECT_EQ(ColourInForce(), platform::kLightRed);
}

TEST_F(BatchTest, EchoIsOnInsideAndRestoredAfter) {
    WriteHostFile("QUIET.BAT", "@ECHO OFF\r\nECHO quiet\r\n");
    WriteHostFile("HUSH.BAT", "ECHO OFF\r\nECHO hushed\r\nECHO ON\r\nECHO loud\r\n");
    WriteHostFile("SHOWN.BAT", "ECHO shown\r\n");

    RunLine("QUIET");
    EXPECT_EQ(Rows(), std::vector<std::string>{"quiet"});
    EXPECT_TRUE(EchoEnabled);

    platform::ClearScreen();
    // ECHO OFF is still echoed because echo is on when it is read; ECHO ON is not, because echo is
    // off by then.
    RunLine("HUSH");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\>ECHO OFF", "hushed", "C:\\>ECHO loud", "loud"}));
    EXPECT_TRUE(EchoEnabled);

    platform::ClearScreen();
    // Echo is off outside, yet on inside SHOWN.BAT, and off again afterwards: the flag is saved
    // and restored, not simply set to on.
    RunLine("ECHO OFF");
    RunLine("SHOWN");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\>ECHO shown", "shown"}));
    EXPECT_FALSE(EchoEnabled);
}

TEST_F(BatchTest, ANestedFileRunsWholeWithItsOwnEcho) {
    WriteHostFile("OUTER.BAT", "INNER\r\n@ECHO OFF\r\nINNER\r\nECHO after\r\n");
    WriteHostFile("INNER.BAT", "ECHO in inner\r\n");

    RunLine("OUTER");

    // INNER starts with echo on both times, even below an outer file that has switched it off. On
    // return the outer OFF holds again, so "after" has no echoed line above it.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\>INNER", "C:\\>ECHO in inner", "in inner",
                                                "C:\\>ECHO in inner", "in inner", "after"}));
    EXPECT_TRUE(EchoEnabled);
    EXPECT_EQ(BatchDepth(), 0);
}

TEST_F(BatchTest, AFileNamingItselfStopsAtTheDepthLimit) {
    // The run prints one echo per level, one report and one "back" per level, so 2 x
    // kMaximumBatchDepth + 1 rows, which must stay on the screen for Rows to find them.
    host::StartMemoryConsole(80, 60);
    WriteHostFile("SELF.BAT", "SELF\r\n@ECHO back\r\n");

    EXPECT_EQ(RunLine("SELF"), -1);

    std::vector<std::string> expected(kMaximumBatchDepth, "C:\\>SELF");
    expected.push_back(Message(message::kUnableToOpenFile, "SELF.BAT"));
    // Every level goes on with its next line on the way back out.
    expected.insert(expected.end(), kMaximumBatchDepth, "back");
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Colour(1, kMaximumBatchDepth + 1), platform::kLightRed);
    EXPECT_EQ(BatchDepth(), 0);
    EXPECT_TRUE(EchoEnabled);
}

TEST_F(BatchTest, ExitOnABatchLineGoesOn) {
    WriteHostFile("T.BAT", "@EXIT\r\n@ECHO still\r\n");

    // ExitCommand only ends a line. What ends the interpreter is the comparison in RunMainLoop,
    // which sees the typed line and not the lines of a batch file.
    EXPECT_EQ(RunLine("T"), -1);

    EXPECT_EQ(Rows(), (std::vector<std::string>{"", "still"}));
}

TEST_F(BatchTest, AFileWithNothingToRunEndsInLightRed) {
    // The second file begins with Ctrl-Z, so for the runner it is as empty as the first.
    for (const char* bytes : {"", "\x1a" "ECHO hidden\r\n"}) {
        WriteHostFile("T.BAT", bytes);
        platform::ClearScreen();

        RunLine("T");

        EXPECT_EQ(Screen(), "");
        EXPECT_EQ(ColourInForce(), platform::kLightRed);
    }
}

TEST_F(BatchTest, AFileThatCannotBeOpenedIsReportedAndEchoKept) {
    EchoEnabled = false;

    RunBatchFile("C:\\NOSUCH.BAT", RecordLine);

    EXPECT_EQ(Rows(), std::vector<std::string>{Message(message::kUnableToOpenFile, "C:\\NOSUCH.BAT")});
    EXPECT_EQ(Colour(1, 1), platform::kLightRed);
    EXPECT_FALSE(EchoEnabled);
    EXPECT_TRUE(recordedLines.empty());
}

struct ReadFailureCase {
    const char* title;
    std::string keys;
    bool askedTwice;
    std::string bytes;
    std::vector<std::string> rowsAfterUnreadableLine;  // the last one holds the cursor
};

// The second read fails after it has taken its line. Y runs that line and reads on
// without the end test, so the end of the file gives one more, empty, line; N then Y
// runs it with the end test; N twice stops the file.
TEST_F(BatchTest, AFailedReadAsksWhetherToGoOn) {
    const std::string question = Message(message::kTryReadingAgainQuestion);
    const std::string bothQuestions = question + Message(message::kContinueBatchFileQuestion);
    const ReadFailureCase cases[] = {
        {"Y", "Y", false, "ECHO one\r\nECHO two\r\n", {question + "C:\\>ECHO two", "two", "C:\\>", ""}},
        {"N then Y", "ny", true, "ECHO one\r\nECHO two\r\n", {bothQuestions + "C:\\>ECHO two", "two", ""}},
        {"N twice", "NN", true, "ECHO one\r\nECHO two\r\nECHO three\r\n",
         {bothQuestions.substr(0, bothQuestions.find_last_not_of(' ') + 1)}},
    };
    for (const ReadFailureCase& test : cases) {
        SCOPED_TRACE(test.title);
        platform::ClearScreen();
        // Light grey and echo off differ from what the runner sets, so the colours found below
        // come from the run and the flag shows whether it was restored.
        platform::SetTextColour(platform::kLightGrey);
        WriteHostFile("T.BAT", test.bytes);
        EchoEnabled = false;
        // The 1 lets one read succeed: ECHO one runs, and the fault hits the read that takes ECHO
        // two.
        host::InjectTextReadFault(1, platform::kDiskReadError);

        EXPECT_EQ(RunLine("T", test.keys), -1);

        std::vector<std::string> rows;
        // Unlike Rows, this includes the cursor's row: after N twice the cursor still stands
        // behind the questions in row 4.
        for (uint8_t row = 4; row <= platform::CursorRow(); ++row) rows.push_back(Row(row));
        EXPECT_EQ(Row(1), "C:\\>ECHO one");
        EXPECT_EQ(Row(2), "one");
        EXPECT_EQ(Row(3), Message(message::kUnableToReadBatchLine));
        EXPECT_EQ(rows, test.rowsAfterUnreadableLine);
        EXPECT_EQ(Colour(1, 3), platform::kLightRed);
        EXPECT_EQ(Colour(1, 4), platform::kLightBlue);
        // The second question follows on the line of the first; the next echo follows on
        // the same line.
        uint8_t questionsEnd = static_cast<uint8_t>((test.askedTwice ? bothQuestions : question).size());
        // Columns count from 1, so the length of the questions is the column of their last
        // character and the next echo starts one further. After N twice no echo follows, hence the
        // test on the row count.
        EXPECT_EQ(Colour(questionsEnd, 4), platform::kLightBlue);
        if (rows.size() > 1) {
            EXPECT_EQ(Colour(questionsEnd + 1, 4), platform::kLightGreen);
        }
        EXPECT_FALSE(EchoEnabled);
        EXPECT_EQ(BatchDepth(), 0);
    }
}

}  // namespace
