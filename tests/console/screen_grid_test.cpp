// The console's output rules on the in-memory grid: wrap, scroll, controls, field
// width, clearing, cursor bounds and colours.
#include "tests/console/memory_console_fixture.h"

namespace consoletest {
namespace {

using platform::CursorColumn;
using platform::CursorRow;

// Checks the console's output rules by calling the platform functions and reading the grid in
// memory back as text and attributes. The fixture gives each test a blank console of 80 by 25, and
// a few tests start it again, some with another size. Cursor and current colours are shared by all
// calls and persist between them, so the order of moves, colour changes and writes within a test
// decides the result. Row texts come back without trailing blanks.
class ScreenGridTest : public MemoryConsoleTest {};

TEST_F(ScreenGridTest, StartsBlankInLightGreyOnBlackAtTheTopLeft) {
    EXPECT_EQ(host::ScreenText(), "");
    EXPECT_EQ(Attribute(1, 1), 7);
    EXPECT_EQ(Attribute(80, 25), 7);
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CursorRow(), 1);
}

TEST_F(ScreenGridTest, TheLastColumnsCharacterMovesTheCursorToTheNextRow) {
    Write(std::string(79, 'a'));
    EXPECT_EQ(CursorColumn(), 80);
    // The wrap happens as soon as column 80 is filled, not when the next character arrives.
    Write("b");
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CursorRow(), 2);
    Write("c");
    EXPECT_EQ(host::RowText(1), std::string(79, 'a') + "b");
    EXPECT_EQ(host::RowText(2), "c");
}

TEST_F(ScreenGridTest, LineFeedOnTheLastRowScrollsEverythingUp) {
    for (int row = 1; row <= 25; ++row) {
        Write("row " + std::to_string(row));
        // Row 25 gets no line end here, because that would already scroll before the state under
        // test is ready.
        if (row < 25) platform::EndLine();
    }
    platform::SetTextColour(platform::kYellow);
    platform::EndLine();
    EXPECT_EQ(host::RowText(1), "row 2");
    EXPECT_EQ(host::RowText(24), "row 25");
    EXPECT_EQ(host::RowText(25), "");
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CursorRow(), 25);
}

TEST_F(ScreenGridTest, WritingTheBottomRightCellScrolls) {
    platform::MoveCursor(1, 1);
    Write("top");
    platform::MoveCursor(80, 25);
    // Filling the last cell wraps past row 25, so the screen scrolls at once: z ends up on row 24
    // and the text of row 1 is gone.
    Write("z");
    EXPECT_EQ(host::RowText(24), std::string(79, ' ') + "z");
    EXPECT_EQ(host::RowText(1), "");
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CursorRow(), 25);
}

TEST_F(ScreenGridTest, ControlsMoveTheCursorAndOtherLowBytesAreGlyphs) {
    Write("abc\rX");
    EXPECT_EQ(host::RowText(1), "Xbc");
    Write("\n");
    EXPECT_EQ(CursorColumn(), 2) << "a line feed keeps the column";
    EXPECT_EQ(CursorRow(), 2);
    Write("\b\b\b");
    EXPECT_EQ(CursorColumn(), 1) << "backspace stops at column 1";
    Write("\a");
    EXPECT_EQ(CursorColumn(), 1) << "the bell leaves no trace";
    EXPECT_EQ(host::RowText(2), "");

    const std::string glyphs("\x01\t\x1a\x1b\x7f\xff", 6);
    Write(glyphs);
    platform::WriteCharacter('\0');
    // Six bytes and the NUL fill seven cells, which puts the cursor at column 8. The tab takes one
    // cell like the others instead of advancing to a tab stop.
    EXPECT_EQ(host::RowText(2), glyphs + std::string(1, '\0'));
    EXPECT_EQ(CursorColumn(), 8);
}

TEST_F(ScreenGridTest, FieldWidthAlignsRightAndNeverCuts) {
    struct Case {
        const char* text;
        uint8_t width;
        const char* shown;
    };
    // The width is a minimum: "ab" in 5 gets three blanks in front, while seven characters in a
    // width of 3 are written whole.
    const Case cases[] = {
        {"ab", 5, "   ab"}, {"abcde", 5, "abcde"}, {"abcdefg", 3, "abcdefg"}, {"", 2, "  "}, {"x", 0, "x"},
    };
    for (const Case& c : cases) {
        host::StartMemoryConsole(80, 25);
        platform::WriteText(TextView(c.text, static_cast<uint8_t>(std::string(c.text).size())), c.width);
        // The bar marks where the field ends, so blanks of an empty text are not lost as trailing
        // blanks.
        platform::WriteCharacter('|');
        EXPECT_EQ(host::RowText(1), std::string(c.shown) + "|") << c.text << " in " << int(c.width);
    }
}

TEST_F(ScreenGridTest, AFieldsBlanksWrapAtTheLastColumnAsTextDoes) {
    platform::MoveCursor(75, 1);
    // The field needs 18 blanks. Six fill columns 75 to 80 and twelve go to row 2, so the text
    // takes columns 13 and 14 and the cursor stops at 15.
    platform::WriteText("ab", 20);
    EXPECT_EQ(host::RowText(1), "");
    EXPECT_EQ(host::RowText(2), std::string(12, ' ') + "ab");
    EXPECT_EQ(CursorColumn(), 15);
    EXPECT_EQ(CursorRow(), 2);
}

TEST_F(ScreenGridTest, ClearScreenBlanksInTheCurrentColoursAndHomesTheCursor) {
    Write("some text");
    platform::MoveCursor(10, 12);
    platform::SetBackgroundColour(platform::kBlue);
    platform::SetTextColour(platform::kWhite);
    platform::ClearScreen();
    EXPECT_EQ(host::ScreenText(), "");
    // Background 1 in the high bits and text colour 15 in the low bits make 0x1F.
    EXPECT_EQ(Attribute(1, 1), 0x1F);
    EXPECT_EQ(Attribute(80, 25), 0x1F);
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CursorRow(), 1);
}

TEST_F(ScreenGridTest, ClearToEndOfLineBlanksFromTheCursorOnlyAndKeepsIt) {
    // Eighty characters fill row 1 exactly and wrap, so the next text lands on row 2 and shows
    // that clearing stops at the row's end.
    Write(std::string(80, 'a'));
    Write("below");
    platform::MoveCursor(5, 1);
    platform::SetTextColour(platform::kRed);
    platform::ClearToEndOfLine();
    EXPECT_EQ(host::RowText(1), "aaaa");
    EXPECT_EQ(host::RowText(2), "below");
    EXPECT_EQ(Attribute(4, 1), 7);
    // Cleared cells take the current colour, red or 4, while column 4, left of the cursor, keeps
    // its 7.
    EXPECT_EQ(Attribute(5, 1), 4);
    EXPECT_EQ(Attribute(80, 1), 4);
    EXPECT_EQ(CursorColumn(), 5);
    EXPECT_EQ(CursorRow(), 1);
}

TEST_F(ScreenGridTest, MoveCursorIgnoresPositionsOffTheScreen) {
    platform::MoveCursor(80, 25);
    EXPECT_EQ(CursorColumn(), 80);
    EXPECT_EQ(CursorRow(), 25);
    // Columns run from 1 to 80 and rows from 1 to 25. One bad coordinate cancels the whole move:
    // {81, 5} must not change the row either.
    const uint8_t offScreen[][2] = {{0, 5}, {81, 5}, {5, 0}, {5, 26}, {255, 255}};
    for (const auto& position : offScreen) {
        platform::MoveCursor(position[0], position[1]);
        EXPECT_EQ(CursorColumn(), 80);
        EXPECT_EQ(CursorRow(), 25);
    }
}

TEST_F(ScreenGridTest, ColoursGoIntoTheCellsWrittenAfterThem) {
    platform::SetTextColour(platform::kLightGreen);
    Write("a");
    platform::SetBackgroundColour(12);  // background is taken mod 8: red
    Write("b");
    platform::SetTextColour(platform::kYellow);
    Write("c");
    EXPECT_EQ(Attribute(1, 1), 0x0A);
    // Changing the background keeps the text colour: the light green 10 stays in the low bits
    // beside background 4. The next cell shows the reverse.
    EXPECT_EQ(Attribute(2, 1), 0x4A);
    EXPECT_EQ(Attribute(3, 1), 0x4E);
    EXPECT_EQ(Attribute(4, 1), 0x07) << "cells not written keep their colour";
}

TEST_F(ScreenGridTest, SmallerScreensFollowTheSameRules) {
    host::StartMemoryConsole(10, 3);
    // Ten digits fill row 1 and wrap, so abc is on row 2 and line3 on row 3. The line end after it
    // scrolls the digits away.
    Write("0123456789abc\r\nline3\r\nline4");
    EXPECT_EQ(host::ScreenText(), "abc\nline3\nline4");
    EXPECT_EQ(CursorColumn(), 6);
    EXPECT_EQ(CursorRow(), 3);
}

TEST_F(ScreenGridTest, ConsoleBytesFromDosActAsOutputAtTheCursor) {
    const char bytes[] = "one\r\ntwo";
    // The size leaves out the literal's closing NUL, which would otherwise be sent as one more
    // character.
    host::WriteToConsole(bytes, sizeof bytes - 1);
    EXPECT_EQ(host::ScreenText(), "one\ntwo");
}

TEST_F(ScreenGridTest, ConsoleBytesFromDosMayBeLongerThanAText) {
    // A TextView is built with an 8-bit length, at most 255, so this text needs the call with a
    // full size. Its 300 characters fill three rows of 80 and 60 columns of a fourth.
    const std::string bytes = std::string(300, 'x') + "\r\n!";
    host::WriteToConsole(bytes.data(), bytes.size());
    EXPECT_EQ(host::RowText(3), std::string(80, 'x'));
    EXPECT_EQ(host::RowText(4), std::string(60, 'x'));
    EXPECT_EQ(host::RowText(5), "!");
    EXPECT_EQ(CursorColumn(), 2);
}

// DOS writes them through the BIOS's teletype: the current colour plays no part.
TEST_F(ScreenGridTest, ConsoleBytesFromDosKeepTheColoursOfTheirCells) {
    platform::SetTextColour(platform::kYellow);
    Write("yy");
    // This red cell prepares the scroll at the end: the cursor returns to it before the line feed,
    // so the new bottom row becomes red up to column 80.
    platform::MoveCursor(1, 25);
    platform::SetTextColour(platform::kRed);
    Write("r");
    platform::MoveCursor(1, 1);
    platform::SetTextColour(platform::kLightBlue);
    const char bytes[] = "a\x1a" "b";
    host::WriteToConsole(bytes, sizeof bytes - 1);
    EXPECT_EQ(host::RowText(1), "a\x1a" "b");
    // The a replaces the first y but keeps its yellow; the light blue set just before the call
    // must not appear.
    EXPECT_EQ(Attribute(1, 1), platform::kYellow);
    EXPECT_EQ(Attribute(3, 1), 0x07) << "a cell never written keeps its grey";
    // A scroll gives the new row the colour under the cursor.
    platform::MoveCursor(1, 25);
    host::WriteToConsole("\n", 1);
    EXPECT_EQ(host::RowText(24), "r");
    EXPECT_EQ(Attribute(1, 25), platform::kRed);
    EXPECT_EQ(Attribute(80, 25), platform::kRed);
}

}  // namespace
}  // namespace consoletest
