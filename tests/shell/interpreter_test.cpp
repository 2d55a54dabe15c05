/*
 * Runs the whole interpreter in-process with scripted keys and checks its start-up screen, its
 * choice of message file, its prompt loop and its exit code. A test first prepares drive C, with
 * or without english.msg and a TRELCMDI.LNG naming another file, then plays the keys and reads the
 * screen left behind. Rows are counted from the top, so a test that runs the interpreter
 * repeatedly starts a new console before each run.
 */
#include <filesystem>
#include <string>

#include "catalogue/catalogue.h"
#include "platform/api/console.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "shell/common/echo_flag.h"
#include "tests/support/drive_fixture.h"

namespace {

using platform::kGreen;
using platform::kLightBlue;
using platform::kLightGreen;
using platform::kLightRed;
using platform::kRed;

std::string Str(TextView text) { return std::string(text.Data(), text.Length()); }
std::string Status(CatalogueStatus status) { return Str(StatusText(status)); }

// Holds when no catalogue loads. With a loaded one the warning row is missing and the first prompt
// stands on row 7, so tests using this constant must not install the messages.
constexpr uint8_t kFirstPromptRow = 8;  // banner, credit, empty, report, warning, hint, empty

// No catalogue is loaded here, unlike in the tests of single commands: finding and loading one is
// part of what the interpreter is tested for.
class Interpreter : public testsupport::DriveFixture {
protected:
    std::string ReportLine(const std::string& name, CatalogueStatus status) {
        return "Using message file: \"" + name + "\": " + Status(status);
    }
    // The rows from `first` to the one above the cursor, each followed by "\n".
    std::string RowsFrom(uint8_t first) {
        std::string rows;
        // Stops above the cursor's row, so text without a line end after it is left out.
        for (uint8_t row = first; row < platform::CursorRow(); ++row) rows += Row(row) + "\n";
        return rows;
    }
};

TEST_F(Interpreter, StartsWithBannerReportAndWarningWhenNothingIsThere) {
    EXPECT_EQ(RunInterpreterWithKeys("EXIT\r"), 0);
    EXPECT_EQ(Row(1), "Trel Command Interpeter vesion 0.2");
    EXPECT_EQ(Colour(1, 1), kLightRed);
    EXPECT_FALSE(Row(2).empty());  // the author credit
    EXPECT_EQ(Colour(1, 2), kRed);
    EXPECT_EQ(Row(3), "");
    EXPECT_EQ(Row(4), ReportLine("english.msg", CatalogueStatus::kFileNotFound));
    EXPECT_EQ(Colour(1, 4), kLightBlue);
    // Columns count from 1, so the row's length is also the column of its last character: both
    // ends of the report are light blue.
    EXPECT_EQ(Colour(static_cast<uint8_t>(Row(4).size()), 4), kLightBlue);
    EXPECT_EQ(Row(5), "WARNING! Messages are not available!");
    EXPECT_EQ(Colour(1, 5), kLightRed);
    EXPECT_EQ(Row(6), "Use the LANG command to change language file.");
    EXPECT_EQ(Colour(1, 6), kLightBlue);
    EXPECT_EQ(Row(7), "");
    EXPECT_EQ(Row(8), "C:\\>EXIT");
    EXPECT_EQ(Colour(1, 8), kLightGreen);
    // The prompt "C:\>" fills columns 1 to 4 and the typed text begins at column 5, in its own
    // colour.
    EXPECT_EQ(Colour(4, 8), kLightGreen);
    EXPECT_EQ(Colour(5, 8), kGreen);
}

TEST_F(Interpreter, LoadsEnglishByDefaultWithoutAWarning) {
    InstallEnglishMessages();
    RunInterpreterWithKeys("EXIT\r");
    EXPECT_EQ(Row(4), ReportLine("english.msg", CatalogueStatus::kLoaded));
    // With the catalogue loaded the hint moves up to the row where the warning would stand.
    EXPECT_EQ(Row(5), "Use the LANG command to change language file.");
    EXPECT_EQ(Row(6), "");
    EXPECT_EQ(Row(7), "C:\\>EXIT");
    // The end releases the catalogue.
    EXPECT_EQ(Str(GetMessage(1)), "<msg>");
}

TEST_F(Interpreter, TakesTheMessageFileFromTheFirstLineOfTheConfiguration) {
    // The name ends at a carriage return, at the DOS end-of-file character 0x1A or at the end of
    // the file; an empty first line or file gives english.msg. The 0x1A literal is split in two
    // because the 'e' of "english" would otherwise be read as another hex digit.
    struct Case {
        std::string configuration;
        std::string name;
        CatalogueStatus status;
    } cases[] = {
        {"GREEK.MSG\r\nenglish.msg\r\n", "GREEK.MSG", CatalogueStatus::kLoaded},
        {"GREEK.MSG", "GREEK.MSG", CatalogueStatus::kLoaded},  // no line end at all
        {"GREEK.MSG\x1a" "english.msg", "GREEK.MSG", CatalogueStatus::kLoaded},
        {"\r\nGREEK.MSG\r\n", "english.msg", CatalogueStatus::kLoaded},
        {"", "english.msg", CatalogueStatus::kLoaded},
        // Shown unchanged; opening cuts the extension to 3 characters, as DOS does.
        {"greek.msg \r\n", "greek.msg ", CatalogueStatus::kLoaded},
        {"SHORT.MSG\r\n", "SHORT.MSG", CatalogueStatus::kInvalidFileFormat},
    };
    InstallEnglishMessages();
    std::filesystem::copy_file(testsupport::BinaryDirectory() + "/english.msg", DrivePath() + "/GREEK.MSG");
    // A valid catalogue with ten bytes added: it is found and opened, but refused for its format.
    WriteHostFile("SHORT.MSG", ReadHostFile("GREEK.MSG") + "ten bytes!");
    for (const Case& c : cases) {
        // A new screen for each case, so that the report is on row 4 again.
        host::StartMemoryConsole(80, 25);
        WriteHostFile("TRELCMDI.LNG", c.configuration);
        EXPECT_EQ(RunInterpreterWithKeys("EXIT\r"), 0);
        EXPECT_EQ(Row(4), ReportLine(c.name, c.status)) << c.configuration;
        // Row 5 holds the warning after a failed load and the LANG hint after a good one.
        bool warned = Row(5) == "WARNING! Messages are not available!";
        EXPECT_EQ(warned, c.status != CatalogueStatus::kLoaded) << c.configuration;
    }
}

TEST_F(Interpreter, LineFeedsBelongToTheConfiguredName) {
    InstallEnglishMessages();
    // A line feed alone does not end the line, so the whole text, both names included, is taken as
    // one file name. That file is not found, although english.msg itself is on the drive.
    WriteHostFile("TRELCMDI.LNG", "second.msg\nenglish.msg\n");
    RunInterpreterWithKeys("EXIT\r");
    // The whole screen is searched because the line feeds inside the name may spread the report
    // over several rows.
    std::string screen = Screen();
    EXPECT_NE(screen.find("english.msg"), std::string::npos) << screen;
    EXPECT_NE(screen.find("second.msg"), std::string::npos) << screen;
    EXPECT_NE(screen.find(Status(CatalogueStatus::kFileNotFound)), std::string::npos) << screen;
    EXPECT_NE(screen.find("WARNING! Messages are not available!"), std::string::npos) << screen;
}

TEST_F(Interpreter, AReadOnlyConfigurationIsRead) {
    InstallEnglishMessages();
    // A name other than the default, so the report proves that the configuration was read and not
    // passed over.
    std::filesystem::copy_file(testsupport::BinaryDirectory() + "/english.msg", DrivePath() + "/GREEK.MSG");
    WriteHostFile("TRELCMDI.LNG", "GREEK.MSG\r\n");
    std::filesystem::permissions(DrivePath() + "/TRELCMDI.LNG", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    RunInterpreterWithKeys("EXIT\r");
    EXPECT_EQ(Row(4), ReportLine("GREEK.MSG", CatalogueStatus::kLoaded));
}

TEST_F(Interpreter, AReadFailureOnTheConfigurationIsFatal) {
    WriteHostFile("TRELCMDI.LNG", "english.msg\r\n");
    // Must be set before the run. The code 100 then comes back twice, as the exit code and in the
    // runtime error on the screen.
    host::InjectTextReadFault(0, 100);
    EXPECT_EQ(RunInterpreterWithKeys("EXIT\r"), 100);
    EXPECT_NE(Screen().find("Runtime error 100"), std::string::npos) << Screen();
}

TEST_F(Interpreter, OnlyTheWordExitAloneEndsTheLoop) {
    for (const char* exitWord : {"exit", "Exit", "EXIT"}) {
        host::StartMemoryConsole(80, 25);
        EXPECT_EQ(RunInterpreterWithKeys(std::string(exitWord) + "\r"), 0);
        // One empty line from the command, one from the loop; then nothing more.
        EXPECT_EQ(RowsFrom(kFirstPromptRow), "C:\\>" + std::string(exitWord) + "\n\n\n");
        // Three rows are used: the prompt with the typed word and two empty ones, so the cursor
        // ends on row 11.
        EXPECT_EQ(platform::CursorRow(), kFirstPromptRow + 3);
    }
    host::StartMemoryConsole(80, 25);
    // The first three lines must not end the loop. "EXIT " and "EXIT NOW" run the command, which
    // just ends a line; " EXIT" has an empty command word and gets an error, shown as <msg>
    // without a catalogue. The trailing blank of the first is not seen in the row text.
    RunInterpreterWithKeys("EXIT \r EXIT\rEXIT NOW\rEXIT\r");
    EXPECT_EQ(RowsFrom(kFirstPromptRow),
              "C:\\>EXIT\n\n\n"
              "C:\\> EXIT\n<msg>\n\n"
              "C:\\>EXIT NOW\n\n\n"
              "C:\\>EXIT\n\n\n");
}

TEST_F(Interpreter, AnEmptyLineGivesNoExtraEmptyLine) {
    RunInterpreterWithKeys("\r\rEXIT\r");
    // Enter alone uses just its prompt's row; the empty row that follows a command is left out.
    EXPECT_EQ(RowsFrom(kFirstPromptRow), "C:\\>\nC:\\>\nC:\\>EXIT\n\n\n");
}

TEST_F(Interpreter, EchoOffHidesThePromptButNotTheTypedLine) {
    RunInterpreterWithKeys("ECHO OFF\rECHO hi\rECHO ON\rEXIT\r");
    // From row 8 on: the prompt with ECHO OFF, an empty row, "ECHO hi" without a prompt on row 10,
    // its output on row 11, an empty row, ECHO ON still without a prompt, an empty row, and the
    // prompt again.
    EXPECT_EQ(RowsFrom(kFirstPromptRow), "C:\\>ECHO OFF\n\nECHO hi\nhi\n\nECHO ON\n\nC:\\>EXIT\n\n\n");
    uint8_t typedRow = kFirstPromptRow + 2;
    EXPECT_EQ(Colour(1, typedRow), kGreen);
    EXPECT_EQ(Colour(1, typedRow + 1), kGreen);  // ECHO's text follows in the input colour
}

TEST_F(Interpreter, EachRunStartsWithEchoOn) {
    // Set after the fixture's own reset, so it is the interpreter that must turn echo on again.
    EchoEnabled = false;
    RunInterpreterWithKeys("EXIT\r");
    EXPECT_EQ(Row(kFirstPromptRow), "C:\\>EXIT");
}

TEST_F(Interpreter, AfterClsThePromptStandsOnTheSecondRow) {
    RunInterpreterWithKeys("CLS\rEXIT\r");
    EXPECT_EQ(Row(1), "");
    // CLS puts the cursor on row 1, and the empty line the loop adds after a command moves it to
    // row 2.
    EXPECT_EQ(Row(2), "C:\\>EXIT");
}

TEST_F(Interpreter, ThePromptShowsTheCurrentDirectory) {
    MakeHostDirectory("GAMES");
    RunInterpreterWithKeys("CD GAMES\rEXIT\r");
    // CD prints nothing, so the next prompt comes two rows down: one for the typed line, one for
    // the empty line after it.
    EXPECT_EQ(Row(kFirstPromptRow + 2), "C:\\GAMES>EXIT");
}

TEST_F(Interpreter, TheEndOfInputEndsTheInterpreterWithCodeZero) {
    // No EXIT is typed: the keys run out after the first command, and that counts as a normal end.
    EXPECT_EQ(RunInterpreterWithKeys("ECHO bye\r"), 0);
    EXPECT_EQ(Row(kFirstPromptRow + 1), "bye");
}

}  // namespace
