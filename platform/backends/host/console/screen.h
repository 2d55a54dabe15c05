// The screen as a grid of cells with the cursor and the current colour; text is
// written under the PC screen's shared rules (platform/portable/console_cells.h).
// Renderers follow it through a listener.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/portable/console_cells.h"
#include "platform/portable/console_constants.h"

namespace host {

struct Cell {
    uint8_t character;  // CP437
    uint8_t attribute;  // background * 16 + foreground
};

// What renderers need to know beyond the cells themselves.
class ScreenListener {
public:
    // A cell was written, whether or not its content changed; `previous` is what it held.
    virtual void CellWritten(uint8_t column, uint8_t row, Cell previous) = 0;
    // `count` cells from `column` on were written at once, each as CellWritten tells.
    virtual void CellsWritten(uint8_t column, uint8_t row, const Cell* previous, uint8_t count) {
        for (uint8_t done = 0; done < count; ++done)
            CellWritten(static_cast<uint8_t>(column + done), row, previous[done]);
    }
    // The cursor is about to leave `row` for a lower one (line end, wrap, scroll, move);
    // a move down over several rows leaves each of them.
    virtual void LeavingRowDownward(uint8_t row) = 0;
    // Every row moved up by one; the new last row is blank.
    virtual void ScrolledUp() = 0;
    // The whole screen is about to be blanked.
    virtual void Clearing() = 0;

protected:
    ~ScreenListener() = default;
};

class ScreenGrid {
public:
    static constexpr uint8_t kBlank = ' ';

    void Reset(uint8_t columns, uint8_t rows, uint8_t attribute);
    // Keeps what fits at the left, dropping rows from the top when the cursor would
    // fall off the bottom; the cursor stays on its row.
    void Resize(uint8_t columns, uint8_t rows) { Resize(columns, rows, ShiftKeepingCursor(rows)); }
    // Every row moves down by `shift` (up when negative), as the terminal moved them;
    // rows coming in at the top are blank. Kept in reach of the cursor's row.
    void Resize(uint8_t columns, uint8_t rows, int shift);
    // The shift of a screen of `rows` that keeps the cursor on its row where it can.
    int ShiftKeepingCursor(uint8_t rows) const;
    void SetListener(ScreenListener* listener) { listener_ = listener; }

    uint8_t Columns() const { return columns_; }
    uint8_t Rows() const { return rows_; }
    uint8_t CursorColumn() const { return cursor_.column; }
    uint8_t CursorRow() const { return cursor_.row; }
    uint8_t Attribute() const { return attribute_; }
    void SetAttribute(uint8_t attribute) { attribute_ = attribute; }
    // 1-based; a position off the screen gives a blank cell.
    Cell At(uint8_t column, uint8_t row) const;
    // The row's cells, Columns() of them, for a row on the screen (1 to Rows()).
    const Cell* RowCells(uint8_t row) const { return &cells_[static_cast<size_t>(row - 1) * columns_]; }
    bool RowIsBlank(uint8_t row) const;

    // Carriage return, line feed, backspace and bell act as controls; every other byte
    // is a glyph in the current colour.
    void Write(const char* bytes, size_t count);
    void WriteBlanks(uint8_t count);
    // A teletype write, as the PC's BIOS makes it for DOS standard output: the same
    // controls, but a glyph keeps the colour of its cell, and a scroll gives the new row
    // the colour under the cursor.
    void WriteKeepingColours(const char* bytes, size_t count);
    void Clear();
    void ClearToEndOfRow();
    // False, and nothing moves, for a position off the screen.
    bool MoveTo(uint8_t column, uint8_t row);

private:
    class Cells;

    Cell& CellRef(uint8_t column, uint8_t row) {
        return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
    }
    void Store(uint8_t column, uint8_t row, Cell cell);
    void ScrollUp(uint8_t attribute);

    std::vector<Cell> cells_;
    uint8_t columns_ = 0;
    uint8_t rows_ = 0;
    platform::CellPlace cursor_{1, 1};
    uint8_t attribute_ = platform::kLightGreyOnBlack;
    ScreenListener* listener_ = nullptr;
};

}  // namespace host
