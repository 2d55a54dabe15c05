// The console: cells and colours, the cursor, wrapping, scrolling, controls and
// clearing, and keys with their extended second codes.
#include "platform/api/console.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;
using platform::CursorColumn;
using platform::CursorRow;

uint16_t Cell(uint8_t character, uint8_t attribute) { return static_cast<uint16_t>(attribute << 8 | character); }

bool CursorAt(uint8_t column, uint8_t row) { return CursorColumn() == column && CursorRow() == row; }

TEST(Console, CellsColoursAndTheCursor) {
    platform::SetBackgroundColour(platform::kBlue);
    platform::SetTextColour(platform::kYellow);
    platform::ClearScreen();
    CHECK_EQ(ScreenCell(80, 25), Cell(' ', 0x1e));
    CHECK(CursorAt(1, 1));

    platform::WriteText("Ab");
    platform::SetTextColour(platform::kLightRed);
    platform::SetBackgroundColour(platform::kWhite);  // mod 8: light grey
    platform::WriteCharacter('\xdb');
    CHECK_EQ(ScreenCell(1, 1), Cell('A', 0x1e));
    CHECK_EQ(ScreenCell(2, 1), Cell('b', 0x1e));
    CHECK_EQ(ScreenCell(3, 1), Cell(0xdb, 0x7c));
    CHECK(CursorAt(4, 1));

    // Backspace and bell move back and show nothing; carriage return goes to column 1.
    platform::WriteText("\b\a*\rZ");
    CHECK_EQ(ScreenCell(3, 1), Cell('*', 0x7c));
    CHECK_EQ(ScreenCell(1, 1), Cell('Z', 0x7c));
    CHECK(CursorAt(2, 1));

    // A field width: blanks on the left.
    platform::WriteText("7", 4);
    CHECK_EQ(ScreenCell(2, 1), Cell(' ', 0x7c));
    CHECK_EQ(ScreenCell(5, 1), Cell('7', 0x7c));
    CHECK(CursorAt(6, 1));
    CHECK_EQ(platform::ScreenColumns(), 80);
}

TEST(Console, WrappingMovesAndClearing) {
    platform::SetBackgroundColour(platform::kBlue);
    platform::SetTextColour(platform::kYellow);
    platform::ClearScreen();
    platform::SetBackgroundColour(platform::kWhite);
    platform::SetTextColour(platform::kLightRed);
    platform::MoveCursor(79, 2);
    platform::WriteText("xyz");
    CHECK_EQ(ScreenCell(80, 2), Cell('y', 0x7c));
    CHECK_EQ(ScreenCell(1, 3), Cell('z', 0x7c));
    CHECK(CursorAt(2, 3));

    // Off the screen: ignored.
    platform::MoveCursor(81, 1);
    platform::MoveCursor(1, 26);
    platform::MoveCursor(0, 1);
    CHECK(CursorAt(2, 3));

    platform::MoveCursor(3, 1);
    platform::WriteText("ab");
    platform::MoveCursor(3, 1);
    platform::SetBackgroundColour(platform::kGreen);
    platform::ClearToEndOfLine();
    CHECK_EQ(ScreenCell(3, 1), Cell(' ', 0x2c));
    CHECK_EQ(ScreenCell(80, 1), Cell(' ', 0x2c));
    CHECK_EQ(ScreenCell(2, 1), Cell(' ', 0x1e));
    CHECK_EQ(ScreenCell(1, 2), Cell(' ', 0x1e));
    CHECK(CursorAt(3, 1));
}

TEST(Console, TheLastRowScrolls) {
    platform::SetBackgroundColour(platform::kGreen);
    platform::SetTextColour(platform::kLightRed);
    platform::MoveCursor(1, 2);
    platform::WriteText("z");
    // A line end on the last row moves every row up; the new row is in the current colours.
    platform::MoveCursor(1, 25);
    platform::WriteText("last");
    platform::SetBackgroundColour(platform::kRed);
    platform::EndLine();
    CHECK_EQ(ScreenCell(1, 24), Cell('l', 0x2c));
    CHECK_EQ(ScreenCell(1, 1), Cell('z', 0x2c));
    CHECK_EQ(ScreenCell(1, 25), Cell(' ', 0x4c));
    CHECK_EQ(ScreenCell(80, 25), Cell(' ', 0x4c));
    CHECK(CursorAt(1, 25));

    // Writing into the last cell of the screen scrolls too.
    platform::MoveCursor(80, 25);
    platform::WriteCharacter('E');
    CHECK_EQ(ScreenCell(80, 24), Cell('E', 0x4c));
    CHECK(CursorAt(1, 25));
}

// Writes that end in the last column or just before it, wide fields, and controls
// among glyphs: bytes below 14 that are not controls show as glyphs.
TEST(Console, WritesAtTheRowsEndAndControlsAmongGlyphs) {
    platform::SetBackgroundColour(platform::kBlack);
    platform::SetTextColour(platform::kLightGrey);
    platform::ClearScreen();
    struct Case {
        uint8_t column;
        TextView text;
        uint8_t width;
        uint8_t lastColumn;  // where the text's last byte shows
        uint8_t lastCharacter;
        uint8_t cursorColumn;
        uint8_t cursorRowsDown;
    };
    const Case cases[] = {
        {74, "7", 6, 79, '7', 80, 0},      // ends before the last column
        {75, "7", 6, 80, '7', 1, 1},       // ends in it: the cursor wraps
        {78, "ab", 0, 79, 'b', 80, 0},
        {79, "ab", 0, 80, 'b', 1, 1},
        {1, "x", 40, 40, 'x', 41, 0},      // more blanks than one run
        {5, "ab\rc", 0, 1, 'c', 2, 0},    // a control after glyphs
        {5, "ab\bc", 0, 6, 'c', 7, 0},
        {5, "a\t\x0c\x01", 0, 8, 1, 9, 0},
        {5, TextView("a\0b", 3), 0, 7, 'b', 8, 0},
        {78, "ab\bc", 4, 79, 'c', 80, 0},  // blanks, then a control in the row
    };
    uint8_t row = 2;
    for (const Case& item : cases) {
        platform::MoveCursor(item.column, row);
        if (item.width == 0) {
            platform::WriteText(item.text);
        } else {
            platform::WriteText(item.text, item.width);
        }
        CHECK_EQ(ScreenCell(item.lastColumn, row), Cell(item.lastCharacter, 0x07));
        CHECK(CursorAt(item.cursorColumn, static_cast<uint8_t>(row + item.cursorRowsDown)));
        row = static_cast<uint8_t>(row + 2);
    }
    CHECK_EQ(ScreenCell(6, 16), Cell('\t', 0x07));
    CHECK_EQ(ScreenCell(75, 6), Cell(' ', 0x07));
    CHECK_EQ(ScreenCell(1, 10), Cell(' ', 0x07));

    // A line feed among glyphs keeps the column; a line end mid-screen goes to column 1.
    platform::MoveCursor(10, 22);
    platform::WriteText("ab\ncd");
    CHECK_EQ(ScreenCell(12, 23), Cell('c', 0x07));
    platform::EndLine();
    CHECK(CursorAt(1, 24));

    // Clearing from the last column clears that cell alone.
    platform::MoveCursor(79, 24);
    platform::WriteText("zz");
    platform::MoveCursor(80, 23);
    platform::ClearToEndOfLine();
    CHECK_EQ(ScreenCell(80, 23), Cell(' ', 0x07));
    CHECK_EQ(ScreenCell(79, 24), Cell('z', 0x07));
    CHECK(CursorAt(80, 23));
}

// A plain key, then F1 (character 0, scan code 3Bh) as the two codes of an extended key.
TEST(Console, KeysAndTheSecondCodeOfAnExtendedKey) {
    TypeKeys(TextView("a\0;", 3));
    CHECK(platform::KeyWaiting());
    CHECK_EQ(platform::GetKey(), 'a');
    CHECK_EQ(platform::GetKey(), platform::kKeyExtended);
    CHECK(platform::KeyWaiting());
    CHECK_EQ(platform::GetKey(), 0x3b);
    CHECK(!platform::KeyWaiting());
}

}  // namespace
