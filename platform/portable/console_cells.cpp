// The cursor moves through a write in runs: a run of glyphs ends at a control or at
// the last column, where the cursor wraps to the next row.
#include "platform/portable/console_cells.h"

#include "platform/portable/console_constants.h"

namespace platform {

namespace {

void LineFeed(ScreenCells& screen, CellPlace& cursor) {
    screen.LeavingRow(cursor);
    if (!StepDown(cursor, screen.rows)) screen.ScrollUp(cursor);
}

// False for a glyph.
bool ActOnControl(ScreenCells& screen, CellPlace& cursor, uint8_t byte) {
    switch (byte) {
        case kCarriageReturn: cursor.column = 1; return true;
        case kLineFeed: LineFeed(screen, cursor); return true;
        case kBackspace:
            if (cursor.column > 1) --cursor.column;
            return true;
        case kBell: return true;
        default: return false;
    }
}

// The cells left in the cursor's row, the cursor's own included.
uint8_t RoomInRow(const ScreenCells& screen, CellPlace cursor) {
    return static_cast<uint8_t>(screen.columns - cursor.column + 1);
}

// After `count` glyphs put at the cursor, which fit its row.
void AdvancePast(ScreenCells& screen, CellPlace& cursor, uint8_t count) {
    if (EndsBeforeLastColumn(cursor, count, screen.columns)) {
        cursor.column = static_cast<uint8_t>(cursor.column + count);
        return;
    }
    cursor.column = 1;
    LineFeed(screen, cursor);
}

// The glyphs at the front of `bytes` that fit the row, up to the first control. One
// bound and a pointer, so that the loop over each byte stays in registers (on DOS it
// ran through memory, a dozen instructions a byte).
uint8_t GlyphRun(const char* bytes, uint8_t count, uint8_t room) {
    const char* end = bytes + (count < room ? count : room);
    const char* glyph = bytes;
    while (glyph != end && !IsControl(static_cast<uint8_t>(*glyph))) ++glyph;
    return static_cast<uint8_t>(glyph - bytes);
}

}  // namespace

void WriteAtCursor(ScreenCells& screen, CellPlace& cursor, const char* bytes, uint8_t count) {
    uint8_t done = 0;
    while (done < count) {
        if (ActOnControl(screen, cursor, static_cast<uint8_t>(bytes[done]))) {
            ++done;
            continue;
        }
        uint8_t run = GlyphRun(bytes + done, count - done, RoomInRow(screen, cursor));
        screen.PutGlyphs(cursor, bytes + done, run);
        AdvancePast(screen, cursor, run);
        done = static_cast<uint8_t>(done + run);
    }
}

void WriteBlanksAtCursor(ScreenCells& screen, CellPlace& cursor, uint8_t count) {
    static constexpr char kBlanks[] = "                ";
    constexpr uint8_t kRun = sizeof kBlanks - 1;
    while (count > 0) {
        uint8_t run = count < kRun ? count : kRun;
        WriteAtCursor(screen, cursor, kBlanks, run);
        count = static_cast<uint8_t>(count - run);
    }
}

}  // namespace platform
