// The text screen in video memory (B800h) and the BIOS's video services: far reads and
// writes of cells, the mode, the cursor of page 0 and scrolling.
#pragma once

#include <cstdint>

namespace dos {

// A cell as video memory holds it: the character in the low byte, the colour above.
using VideoCell = uint16_t;

// Rows of the text mode; its columns are the PC's 80.
uint8_t ScreenRows();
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
CursorPlace ReadCursor();
// Moves the BIOS's cursor, which a program started next finds there; the cursor on the
// screen stays until ShowCursor.
void PlaceCursor(CursorPlace place);
// The cursor on the screen brought to where the BIOS's stands, if it moved.
void ShowCursor();
// ShowCursor once the BIOS's clock ticked since the screen's cursor was last placed:
// the eye sees it follow, and a row's end costs no port writes most of the time.
void FollowCursor();

// Moves the whole screen up one row; the new bottom row is blank in `attribute`.
void ScrollScreenUp(uint8_t attribute);

}  // namespace dos
