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
