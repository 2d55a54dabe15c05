// A DOS program that checks the console against video memory: cells and colours, the
// cursor (on the screen too once keys are asked for), wrapping, scrolling, controls and
// clearing, and keys stuffed into the BIOS. It ends with 0 when all hold, or
// with the number of the first check that failed.
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/backends/dos/console/video_memory.h"

namespace {

using platform::CursorColumn;
using platform::CursorRow;

uint16_t Cell(uint8_t character, uint8_t attribute) {
    return static_cast<uint16_t>(attribute << 8 | character);
}

// 1-based, as the console counts.
uint16_t CellAt(uint8_t column, uint8_t row) {
    return dos::ReadCell(static_cast<uint16_t>((row - 1) * 80 + column - 1));
}

// INT 16h AH=05h: the key (scan code high, character low) as if typed.
void StuffKey(uint16_t key) {
    asm volatile("int $0x16" : : "a"(static_cast<uint16_t>(0x0500)), "c"(key) : "cc");
}

// A plain key, then F1 (character 0, scan code 3Bh) as the two codes of an extended key.
bool KeysComeThrough() {
    StuffKey(0x1e61);
    StuffKey(0x3b00);
    if (!platform::KeyWaiting() || platform::GetKey() != 'a') return false;
    if (platform::GetKey() != platform::kKeyExtended || !platform::KeyWaiting()) return false;
    return platform::GetKey() == 0x3b && !platform::KeyWaiting();
}

bool CursorAt(uint8_t column, uint8_t row) { return CursorColumn() == column && CursorRow() == row; }

// The cursor on the screen: the cell the CRTC's cursor location registers (0Eh, 0Fh)
// hold, which the console sets only before keys are read.
uint16_t ScreenCursorCell() {
    uint16_t cell = 0;
    for (uint8_t index = 0x0e; index <= 0x0f; ++index) {
        uint8_t value;
        asm volatile("outb %%al, %%dx" : : "a"(index), "d"(uint16_t{0x3d4}));
        asm volatile("inb %%dx, %%al" : "=a"(value) : "d"(uint16_t{0x3d5}));
        cell = static_cast<uint16_t>(cell << 8 | value);
    }
    return cell;
}

uint8_t FirstFailedCheck() {
    platform::SetBackgroundColour(platform::kBlue);
    platform::SetTextColour(platform::kYellow);
    platform::ClearScreen();
    if (CellAt(80, 25) != Cell(' ', 0x1e) || !CursorAt(1, 1)) return 1;

    platform::WriteText("Ab");
    platform::SetTextColour(platform::kLightRed);
    platform::SetBackgroundColour(platform::kWhite);  // mod 8: light grey
    platform::WriteCharacter('\xdb');
    if (CellAt(1, 1) != Cell('A', 0x1e) || CellAt(2, 1) != Cell('b', 0x1e) ||
        CellAt(3, 1) != Cell(0xdb, 0x7c) || !CursorAt(4, 1))
        return 2;

    // Backspace and bell move back and show nothing; carriage return goes to column 1.
    platform::WriteText("\b\a*\rZ");
    if (CellAt(3, 1) != Cell('*', 0x7c) || CellAt(1, 1) != Cell('Z', 0x7c) || !CursorAt(2, 1)) return 3;

    platform::WriteText("7", 4);
    if (CellAt(2, 1) != Cell(' ', 0x7c) || CellAt(5, 1) != Cell('7', 0x7c) || !CursorAt(6, 1)) return 4;

    platform::MoveCursor(79, 2);
    platform::WriteText("xyz");
    if (CellAt(80, 2) != Cell('y', 0x7c) || CellAt(1, 3) != Cell('z', 0x7c) || !CursorAt(2, 3)) return 5;

    platform::MoveCursor(81, 1);
    platform::MoveCursor(1, 26);
    platform::MoveCursor(0, 1);
    if (!CursorAt(2, 3)) return 6;

    platform::MoveCursor(3, 1);
    platform::SetBackgroundColour(platform::kGreen);
    platform::ClearToEndOfLine();
    if (CellAt(2, 1) != Cell(' ', 0x7c) || CellAt(3, 1) != Cell(' ', 0x2c) ||
        CellAt(80, 1) != Cell(' ', 0x2c) || CellAt(1, 2) != Cell(' ', 0x1e) || !CursorAt(3, 1))
        return 7;

    // A line end on the last row moves every row up; the new row is in the current colours.
    platform::MoveCursor(1, 25);
    platform::WriteText("last");
    platform::SetBackgroundColour(platform::kRed);
    platform::EndLine();
    if (CellAt(1, 24) != Cell('l', 0x2c) || CellAt(1, 2) != Cell('z', 0x7c) ||
        CellAt(1, 25) != Cell(' ', 0x4c) || CellAt(80, 25) != Cell(' ', 0x4c) || !CursorAt(1, 25))
        return 8;

    // Writing into the last cell of the screen scrolls too.
    platform::MoveCursor(80, 25);
    platform::WriteCharacter('E');
    if (CellAt(80, 24) != Cell('E', 0x4c) || !CursorAt(1, 25)) return 9;

    if (platform::ScreenColumns() != 80) return 10;
    if (!KeysComeThrough()) return 11;
    platform::MoveCursor(10, 5);
    platform::WriteText("ab");
    (void)platform::KeyWaiting();
    if (ScreenCursorCell() != 4 * 80 + 11) return 12;
    return 0;
}

}  // namespace

int main(int, char**) {
    platform::StartConsole();
    uint8_t failed = FirstFailedCheck();
    platform::SetBackgroundColour(platform::kBlack);
    platform::SetTextColour(platform::kLightGrey);
    platform::ClearScreen();
    platform::ExitProgram(failed);
}
