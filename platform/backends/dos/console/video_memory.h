// The text screen in video memory (B800h) and the BIOS's video services: far reads and
// writes of cells, the mode, the cursor of page 0 and scrolling.
#pragma once

#include <cstdint>

#include "platform/portable/console_constants.h"

namespace dos {

// The BIOS's data area, where it keeps the mode's rows and the cursor. Its reads and
// writes are inline, as the console asks for them several times a call.
constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kLastRowOffset = 0x84;  // rows less one, kept by EGA and later BIOSes
constexpr uint16_t kCursorOffset = 0x50;   // page 0's column, then its row

// Far accesses go through FS, which the compiled code never uses, so DS and ES stay
// the data segment as the compiler assumes.
inline uint16_t ReadBiosDataWord(uint16_t offset) {
    uint16_t value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%w2), %w0"
                 : "=r"(value)
                 : "r"(kBiosDataSegment), "b"(offset));
    return value;
}

inline void WriteBiosDataWord(uint16_t offset, uint16_t value) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%w2)"
                 :
                 : "r"(kBiosDataSegment), "r"(value), "b"(offset)
                 : "memory");
}

// The BIOS's record of the cursor moved on since the screen's cursor was last placed.
extern bool screenCursorBehind;

// A cell as video memory holds it: the character in the low byte, the colour above.
using VideoCell = uint16_t;

// Rows of the text mode; its columns are the PC's 80.
inline uint8_t ScreenRows() {
    auto lastRow = static_cast<uint8_t>(ReadBiosDataWord(kLastRowOffset));
    return lastRow == 0 ? platform::kPcScreenRows : static_cast<uint8_t>(lastRow + 1);
}
// `index` counts cells from the top left corner, row by row.
VideoCell ReadCell(uint16_t index);
void WriteCell(uint16_t index, VideoCell cell);
// `count` characters from `glyphs` into the cells from `index` on, in `attribute`.
void WriteGlyphs(uint16_t index, const char* glyphs, uint8_t count, uint8_t attribute);
void FillCells(uint16_t index, uint16_t count, VideoCell cell);

// Switches to mode 3 unless an 80-column colour text mode is on.
void EnsureColourTextMode();

// 0-based, as the BIOS counts.
struct CursorPlace {
    uint8_t column;
    uint8_t row;
};
// The column and row in one read.
inline CursorPlace ReadCursor() {
    uint16_t place = ReadBiosDataWord(kCursorOffset);
    return CursorPlace{static_cast<uint8_t>(place), static_cast<uint8_t>(place >> 8)};
}
// Moves the BIOS's cursor, which a program started next finds there; the cursor on the
// screen stays until ShowCursor.
inline void PlaceCursor(CursorPlace place) {
    WriteBiosDataWord(kCursorOffset, static_cast<uint16_t>(place.row << 8 | place.column));
    screenCursorBehind = true;
}
// The cursor on the screen brought to where the BIOS's stands, if it moved.
void ShowCursor();
// ShowCursor once the BIOS's clock ticked since the screen's cursor was last placed:
// the eye sees it follow, and a row's end costs no port writes most of the time.
void FollowCursor();

// Moves the whole screen up one row; the new bottom row is blank in `attribute`.
void ScrollScreenUp(uint8_t attribute);

}  // namespace dos
