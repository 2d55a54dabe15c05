// The PC text screen's rules for text written at the cursor, once for every backend:
// carriage return, line feed, backspace and bell act as controls, every other byte is
// a glyph, the last column wraps and the last row scrolls. A backend gives the device
// work through ScreenCells.
#pragma once

#include <cstdint>

#include "platform/portable/console_constants.h"

namespace platform {

// A place on the screen, 1-based as the console counts.
struct CellPlace {
    uint8_t column;
    uint8_t row;
};

// What the rules ask of a screen: the cells, the scroll, the size. The colour a glyph
// or a scrolled-in row takes is the screen's own choice.
class ScreenCells {
public:
    const uint8_t columns;
    const uint8_t rows;

    // `count` glyphs from `place` on, all within its row.
    virtual void PutGlyphs(CellPlace place, const char* glyphs, uint8_t count) = 0;
    // The cursor at `cursor` leaves its row for the one below, or scrolls it away.
    virtual void LeavingRow(CellPlace cursor) = 0;
    // Every row moves up by one and the last row comes in blank; the cursor stands on
    // the last row at `cursor`.
    virtual void ScrollUp(CellPlace cursor) = 0;

protected:
    ScreenCells(uint8_t screenColumns, uint8_t screenRows) : columns(screenColumns), rows(screenRows) {}
    ~ScreenCells() = default;
};

// True for a place on a screen of `columns` and `rows`; the console ignores a cursor
// move anywhere else. (0 less one wraps to 255, so one compare bounds each side.)
constexpr bool IsOnScreen(CellPlace place, uint8_t columns, uint8_t rows) {
    return static_cast<uint8_t>(place.column - 1) < columns && static_cast<uint8_t>(place.row - 1) < rows;
}

// The controls as bits of a mask, all at or below the highest, so that a loop over
// bytes needs one compare for most glyphs.
constexpr uint8_t kHighestControl = kCarriageReturn;
constexpr uint16_t kControlBits = 1 << kCarriageReturn | 1 << kLineFeed | 1 << kBackspace | 1 << kBell;

constexpr bool IsControl(uint8_t byte) { return byte <= kHighestControl && (kControlBits >> byte & 1) != 0; }

// True when `count` cells from `cursor` on end before the row's last column, so that
// glyphs written there leave the cursor on its row, `count` columns on: a glyph in the
// last column wraps the cursor to the next row.
constexpr bool EndsBeforeLastColumn(CellPlace cursor, uint8_t count, uint8_t columns) {
    return cursor.column + count <= columns;
}

// The cursor moved one row down, as a line feed moves it; false on the last row of
// `rows`, where the cursor stays and the screen scrolls up under it instead.
constexpr bool StepDown(CellPlace& cursor, uint8_t rows) {
    if (cursor.row >= rows) return false;
    ++cursor.row;
    return true;
}

// Writes `count` bytes (a text's worth) at `cursor` and moves it past them. Each run
// of glyphs on one row reaches the screen in one call.
void WriteAtCursor(ScreenCells& screen, CellPlace& cursor, const char* bytes, uint8_t count);
// `count` blanks at `cursor`, written as text in runs of up to 16.
void WriteBlanksAtCursor(ScreenCells& screen, CellPlace& cursor, uint8_t count);

}  // namespace platform
