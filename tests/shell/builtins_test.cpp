/*
 * Runs command lines one at a time through RunLine and checks what they leave behind: rows and
 * colours on the in-memory screen, the cursor, the echo flag, the keys left waiting and the
 * folders on temporary drives. Screen, cursor, colour and current directory carry over from one
 * line to the next within a test, so the expected row numbers depend on the order of the lines.
 * Expected messages come from the English catalogue, which is loaded before a test starts.
 */
#include <string>

#include "catalogue/catalogue.h"
#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "shell/common/echo_flag.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/test_texts.h"

namespace {

using testsupport::Str;
using testsupport::Message;

using platform::kCyan;
using platform::kLightGrey;
using platform::kLightRed;
using platform::kRed;

// Drive number 0 means the selected drive, so the result also tells which drive a command left
// selected.
std::string CurrentDirectory() { return Str(platform::CurrentDirectory(0)); }

// The base SetUp comes first because it starts with no catalogue; loading before it would be
// undone.
class Builtins : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        LoadEnglishCatalogue();
    }
    // The colour a following output would get: a blank written at the cursor, which
    // then stands where it stood.
    uint8_t ColourInForce() {
        // The position is taken before the write, which moves the cursor on. The probe overwrites
        // the cell under the cursor, so call it where nothing needed stands.
        uint8_t column = platform::CursorColumn(), row = platform::CursorRow();
        platform::WriteText(" ");
        platform::MoveCursor(column, row);
        return Colour(column, row);
    }
    // One row's text (trailing blanks are not part of a row) and the colour of its
    // first cell.
    void ExpectRow(uint8_t row, std::string text, uint8_t colour) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        EXPECT_EQ(Row(row), text) << "row " << int(row);
        // An empty row has no first cell to judge, so `colour` is ignored when the expected text
        // is empty or all blanks.
        if (text.empty()) return;
        EXPECT_EQ(Colour(1, row), colour) << "row " << int(row);
    }
};

// ----- ECHO -------------------------------------------------------------------------

TEST_F(Builtins, EchoAloneShowsTheStateInCyan) {
    RunLine("ECHO");
    ExpectRow(1, "ECHO = ON", kCyan);
    EXPECT_EQ(ColourInForce(), kCyan);
    // Set directly, not with ECHO OFF, so that the display is tested apart from the switching.
    EchoEnabled = false;
    RunLine("echo ");  // a trailing space gives an empty tail too
    ExpectRow(2, "ECHO = OFF", kCyan);
}

TEST_F(Builtins, EchoOnAndOffInAnyCasePrintNothing) {
    // The list ends with OFF while the fixture starts with echo on, so the flag must really have
    // changed.
    for (const char* line : {"echo off", "ECHO ON", "Echo Off", "eChO oN", "ECHO OFF"}) RunLine(line);
    EXPECT_FALSE(EchoEnabled);
    RunLine("echo on");
    EXPECT_TRUE(EchoEnabled);
    EXPECT_EQ(Screen(), "");
}

TEST_F(Builtins, EchoPrintsTheTailAsTypedInTheColourInForce) {
    // One blank after ECHO is the separator and the rest is text: three blanks before "hello"
    // leave two on the screen.
    struct Case {
        const char* line;
        const char* shown;
    } cases[] = {
        {"ECHO Hello, world", "Hello, world"},
        {"ECHO   hello   world", "  hello   world"},
        {"ECHO  ON", " ON"},    // two spaces: not the word ON alone
        {"ECHO ON ", "ON"},     // "ON " (the row text drops trailing blanks)
        {"ECHO OFF now", "OFF now"},
    };
    // Green differs from the cyan of ECHO alone, so a line wrongly taken as a state query would
    // show.
    platform::SetTextColour(platform::kGreen);
    uint8_t row = 1;
    for (const Case& c : cases) {
        RunLine(c.line);
        ExpectRow(row++, c.shown, platform::kGreen);
    }
    EXPECT_TRUE(EchoEnabled);
}

TEST_F(Builtins, EchoDotPrintsAnEmptyLineAndIgnoresItsWords) {
    RunLine("ECHO. some text");
    EXPECT_EQ(Screen(), "");
    // The cursor row tells a printed empty line from no output at all, since both leave the screen
    // blank.
    EXPECT_EQ(platform::CursorRow(), 2);
}

// ----- PAUSE ------------------------------------------------------------------------

TEST_F(Builtins, PauseShowsMessageElevenInCyanAndWaitsForAKey) {
    RunLine("PAUSE", "q");
    ExpectRow(1, Message(message::kPressAnyKeyToContinue), kCyan);
    EXPECT_EQ(platform::CursorRow(), 2);
    EXPECT_EQ(platform::CursorColumn(), 1);
}

TEST_F(Builtins, PauseRedirectedToNulKeepsTheColour) {
    uint8_t row = 1;
    // The redirection may be one word or two, in any case, and words after it do not matter.
    for (const char* line : {"PAUSE >nul", "pause > NUL", "PAUSE >NUL extra"}) {
        platform::SetTextColour(kRed);
        RunLine(line, "k");
        ExpectRow(row++, Message(message::kPressAnyKeyToContinue), kRed);
    }
    // Anything else counts as no redirection.
    for (const char* line : {"PAUSE >NUL2", "PAUSE > NULL", "PAUSE  >NUL"}) {
        // Red is set again before each line because the one before may have left cyan in force. In
        // ">NUL2" and "NULL" the word differs; in the last line the second blank makes word one
        // empty.
        platform::SetTextColour(kRed);
        RunLine(line, "k");
        ExpectRow(row++, Message(message::kPressAnyKeyToContinue), kCyan);
    }
}

TEST_F(Builtins, PauseConsumesAnExtendedKeyWholeAndOneKeyTypedAhead) {
    // The explicit length 2 keeps the zero byte, which would otherwise end the literal. An
    // extended key arrives as 0 and then its scan code, here ';' (59); were just the 0 taken, ';'
    // would be waiting instead of 'x'.
    RunLine("PAUSE", std::string("\0;", 2) + "x");  // F1, then x
    ASSERT_TRUE(platform::KeyWaiting());
    EXPECT_EQ(platform::GetKey(), 'x');
    // PAUSE takes 'a' as its key and 'b' as the one typed ahead, which leaves 'c'.
    RunLine("PAUSE", "abc");
    ASSERT_TRUE(platform::KeyWaiting());
    EXPECT_EQ(platform::GetKey(), 'c');
    // Nothing typed shows.
    EXPECT_EQ(Row(1), Message(message::kPressAnyKeyToContinue));
    EXPECT_EQ(Row(2), Message(message::kPressAnyKeyToContinue));
}

// ----- CD, MKDIR, RMDIR ---------------------------------------------------------------

TEST_F(Builtins, ChangeDirectoryUnderBothNames) {
    MakeHostDirectory("GAMES/OLD");
    RunLine("CD games");
    EXPECT_EQ(CurrentDirectory(), "C:\\GAMES");
    RunLine("chdir OLD");
    EXPECT_EQ(CurrentDirectory(), "C:\\GAMES\\OLD");
    RunLine("CD \\");
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    EXPECT_EQ(Screen(), "");
    // CD leaves light red in force even when it succeeds and prints nothing.
    EXPECT_EQ(ColourInForce(), kLightRed);
}

TEST_F(Builtins, ChangeDirectoryWithAnEmptyWordOneChangesNothing) {
    MakeHostDirectory("DOS");
    RunLine("CD");
    // The second blank makes word one empty and \DOS word two. The folder exists, so acting on
    // word two would show in the current directory.
    RunLine("CD  \\DOS");
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    EXPECT_EQ(Screen(), "");
}

TEST_F(Builtins, ChangeDirectoryFailureShowsMessageTen) {
    RunLine("CD \\NOSUCH");
    ExpectRow(1, Message(message::kInvalidDirectory), kLightRed);
    EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(Builtins, ChangeDirectoryWithADriveSelectsThatDrive) {
    AddDrive('A');
    MakeHostDirectory("TEMP", 'A');
    RunLine("CD A:\\TEMP");
    EXPECT_EQ(CurrentDirectory(), "A:\\TEMP");
    RunLine("C:");
    // A drive without a path selects the drive and keeps the directory it had, here \TEMP.
    RunLine("CD A:");
    EXPECT_EQ(CurrentDirectory(), "A:\\TEMP");
    // The drive stays selected when the directory part fails.
    RunLine("C:");
    RunLine("CD A:\\NOSUCH");
    EXPECT_EQ(CurrentDirectory(), "A:\\TEMP");
    // The message stands on row 1, so the successful changes before it printed nothing.
    EXPECT_EQ(Row(1), Message(message::kInvalidDirectory));
}

TEST_F(Builtins, MakeDirectoryIsSilentOnSuccessAndReportsFailures) {
    platform::SetTextColour(kLightGrey);
    RunLine("MKDIR New");
    EXPECT_TRUE(HostFileExists("NEW"));
    EXPECT_EQ(Screen(), "");
    // Unlike CD and RMDIR, a successful MKDIR leaves the colour alone.
    EXPECT_EQ(ColourInForce(), kLightGrey);
    // Moves to row 2, so that the failure below does not share a row with the blank just probed.
    platform::EndLine();
    // The folder now exists, so creating it fails; the message quotes the word as typed, not
    // upper-cased.
    RunLine("MKDIR New");
    ExpectRow(2, Message(message::kUnableToCreateDirectory, "New"), kLightRed);
    RunLine("MKDIR");
    ExpectRow(3, Message(message::kUnableToCreateDirectory), kLightRed);
}

TEST_F(Builtins, RemoveDirectoryRefusesADirectoryThatIsNotEmpty) {
    WriteHostFile("FULL/A.TXT", "a");
    MakeHostDirectory("EMPTY");
    RunLine("RMDIR empty");
    EXPECT_FALSE(HostFileExists("EMPTY"));
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(ColourInForce(), kLightRed);
    platform::EndLine();
    RunLine("RMDIR Full");
    ExpectRow(2, Message(message::kUnableToRemoveDirectory, "Full"), kLightRed);
    EXPECT_TRUE(HostFileExists("FULL/A.TXT"));
}

TEST_F(Builtins, AFailureWithoutCatalogueShowsMsgPlaceholder) {
    // Undoes the loading done in SetUp. The placeholder must still get the error colour and its
    // line end.
    FreeCatalogue();
    RunLine("MKDIR");
    ExpectRow(1, "<msg>", kLightRed);
    EXPECT_EQ(platform::CursorRow(), 2);
}

// ----- VER, EXIT, CLS -------------------------------------------------------------------

TEST_F(Builtins, VersionShowsAnEmptyLineThenTheTwoVersionLines) {
    RunLine("ver");
    ExpectRow(1, "", 0);
    ExpectRow(2, " Trel Command Interpreter", kLightRed);
    // rfind with position 0 is a prefix test: it gives 0 when the row starts with the text.
    EXPECT_EQ(Row(3).rfind(" Version 0.2", 0), 0u) << Row(3);
    EXPECT_GT(Row(3).size(), std::string(" Version 0.2").size());  // the credit follows
    EXPECT_EQ(Colour(1, 3), kRed);
    EXPECT_EQ(platform::CursorRow(), 4);
    EXPECT_EQ(ColourInForce(), kRed);
}

TEST_F(Builtins, ExitOnlyEndsALine) {
    platform::WriteText("x");
    // -1 means the line did not end the program; here EXIT just moves the cursor down, from row 1
    // to 2 and then to 3.
    EXPECT_EQ(RunLine("EXIT"), -1);
    EXPECT_EQ(RunLine("exit now"), -1);
    EXPECT_EQ(platform::CursorRow(), 3);
    EXPECT_EQ(Screen(), "x");
}

TEST_F(Builtins, ClearScreenBlanksInBlackKeepingTheForeground) {
    platform::SetTextColour(kLightRed);
    platform::SetBackgroundColour(platform::kBlue);
    platform::WriteText("old text");
    // Away from the top left corner, so the cursor checks below prove that CLS moved it.
    platform::MoveCursor(5, 7);
    RunLine("cls");
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(platform::CursorColumn(), 1);
    EXPECT_EQ(platform::CursorRow(), 1);
    // The whole attribute is compared, because Colour() masks off the background bits and would
    // hide a leftover blue.
    EXPECT_EQ(Cell(40, 12).attribute, kLightRed);  // background 0
    EXPECT_EQ(ColourInForce(), kLightRed);
}

// ----- Drive changes ------------------------------------------------------------------

TEST_F(Builtins, DriveChangeSelectsTheDriveAndKeepsItsDirectory) {
    AddDrive('A');
    MakeHostDirectory("SUB", 'A');
    RunLine("a:");
    RunLine("CD SUB");
    RunLine("c:");
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    // Words after the drive are ignored, and drive A still stands in the SUB chosen before the
    // switch to C.
    RunLine("A: anything");
    EXPECT_EQ(CurrentDirectory(), "A:\\SUB");
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(ColourInForce(), kLightRed);
}

TEST_F(Builtins, DriveChangeFailuresShowInvalidDriveWithTheCommandWord) {
    // The message quotes the command word upper-cased, so "q:" is reported as "Q:".
    RunLine("q:");
    ExpectRow(1, Message(message::kInvalidDrive, "Q:"), kLightRed);
    RunLine("1:");
    ExpectRow(2, Message(message::kInvalidDrive, "1:"), kLightRed);
    EXPECT_EQ(CurrentDirectory(), "C:\\");
}

}  // namespace
