// The text screen in video memory (B800h) and the BIOS's video services: far reads and
// writes of cells, the mode, the cursor of page 0 and scrolling.
#pragma once

#include <cstdint>

#include "platform/backends/dos/files/bios_data.h"
#include "platform/portable/console_cells.h"
#include "platform/portable/console_constants.h"

namespace dos {

constexpr uint16_t kColourTextSegment = 0xb800;

// The BIOS's record of the cursor moved on since the screen's cursor was last placed.
extern bool screenCursorBehind;

// A cell as video memory holds it: the character in the low byte, the colour above.
using VideoCell = uint16_t;

// Rows of the text mode; its columns are the PC's 80.
[[gnu::always_inline]] inline uint8_t ScreenRows() {
    auto lastRow = static_cast<uint8_t>(ReadBiosData<kLastRowOffset>());
    return lastRow == 0 ? platform::kPcScreenRows : static_cast<uint8_t>(lastRow + 1);
}
// `index` counts cells from the top left corner, row by row.
VideoCell ReadCell(uint16_t index);
// `blanks` blanks, then the bytes from `bytes` on up to the first control of the
// screen's rules, `count` at most, into the cells from `index` on in `attribute`, in
// one pass of string instructions. Gives the bytes left from the first control on, to
// which `bytes` then points. The caller knows that the cells fit the row. Inline, as it
// is the common write's whole work.
[[gnu::always_inline]] inline uint8_t WriteField(uint16_t index, uint8_t blanks, const char*& bytes, uint8_t count,
                                                 uint8_t attribute) {
    // CX brings both counts, so that the compiler keeps more registers. A byte at or
    // below the highest control is looked up in the controls' bits, out of the loop's
    // way; CX then still counts it among the bytes left.
    uint16_t si = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes)), di = static_cast<uint16_t>(index * 2);
    uint16_t cx = static_cast<uint16_t>(count << 8 | blanks), cell = static_cast<uint16_t>(attribute << 8 | ' ');
    asm volatile("pushw %%es\n\tmovw %[segment], %%dx\n\tmovw %%dx, %%es\n"
                 "\tmovw %%cx, %%dx\n\txorb %%ch, %%ch\n\trep stosw\n\tmovb %%dh, %%cl\n\tjcxz 3f\n"
                 "1:\tlodsb\n\tcmpb %[highest], %%al\n\tjbe 4f\n"
                 "2:\tstosw\n\tloop 1b\n\tjmp 3f\n"
                 "4:\tpushw %%cx\n\tmovb %%al, %%cl\n\tmovw %[controls], %%dx\n\tshrw %%cl, %%dx\n\tpopw %%cx\n"
                 "\ttestb $1, %%dl\n\tjz 2b\n\tdecw %%si\n"
                 "3:\tpopw %%es"
                 : "+S"(si), "+D"(di), "+c"(cx), "+a"(cell)
                 : [segment] "i"(kColourTextSegment), [highest] "i"(platform::kHighestControl),
                   [controls] "i"(platform::kControlBits)
                 : "edx", "cc", "memory");
    bytes = reinterpret_cast<const char*>(static_cast<uintptr_t>(si));
    return static_cast<uint8_t>(cx);
}
void FillCells(uint16_t index, uint16_t count, VideoCell cell);

// Switches to mode 3 unless an 80-column colour text mode is on.
void EnsureColourTextMode();

// 0-based, as the BIOS counts.
struct CursorPlace {
    uint8_t column;
    uint8_t row;
};
// The place as the BIOS keeps it: the column in the low byte, the row above, so that
// a move along the row is an addition.
using CursorWord = uint16_t;
[[gnu::always_inline]] inline CursorWord ReadCursorWord() { return ReadBiosData<kCursorOffset>(); }
// Moves the BIOS's cursor, which a program started next finds there; the cursor on the
// screen stays until ShowCursor.
[[gnu::always_inline]] inline void PlaceCursorWord(CursorWord place) {
    WriteBiosData<kCursorOffset>(place);
    screenCursorBehind = true;
}
// The column and row in one read.
[[gnu::always_inline]] inline CursorPlace ReadCursor() {
    CursorWord place = ReadCursorWord();
    return CursorPlace{static_cast<uint8_t>(place), static_cast<uint8_t>(place >> 8)};
}
[[gnu::always_inline]] inline void PlaceCursor(CursorPlace place) {
    PlaceCursorWord(static_cast<CursorWord>(place.row << 8 | place.column));
}
// The cursor on the screen brought to where the BIOS's stands, if it moved.
void ShowCursor();
// ShowCursor once the BIOS's clock ticked since the screen's cursor was last placed:
// the eye sees it follow, and a row's end costs no port writes most of the time.
void FollowCursor();

// Moves the whole screen up one row; the new bottom row is blank in `attribute`.
void ScrollScreenUp(uint8_t attribute);

}  // namespace dos
