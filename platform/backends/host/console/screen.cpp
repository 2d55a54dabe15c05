/*
 * Keeps the character grid and its cursor, and tells an optional listener about changes. Text
 * writes wrap the grid in a short-lived Cells adapter and leave the cursor movement to the shared
 * rules, which store and scroll through that adapter. Clearing, moving and resizing work on the
 * grid directly. Rows and columns count from 1, while cells_ is one row-by-row array starting at
 * 0. Reset and Resize do not notify the listener.
 */
#include "platform/backends/host/console/screen.h"

#include <algorithm>

namespace host {

// The grid under the shared write rules; `keepColours_` makes the teletype's writes.
class ScreenGrid::Cells final : public platform::ScreenCells {
public:
    // The base takes the grid's size here, so an adapter must not outlive a resize; each write
    // makes its own.
    Cells(ScreenGrid& grid, bool keepColours)
        : ScreenCells(grid.columns_, grid.rows_), grid_(grid), keepColours_(keepColours) {}

    void PutGlyphs(platform::CellPlace place, const char* glyphs, uint8_t count) override {
        // The shared rules put glyphs within one row; the listener hears of them once.
        Cell previous[255];
        Cell* cells = &grid_.CellRef(place.column, place.row);
        // The old cells are saved before they are overwritten, because the listener compares them
        // with the new ones. 255 places suffice for any uint8_t count.
        std::copy(cells, cells + count, previous);
        if (keepColours_) {
            for (uint8_t done = 0; done < count; ++done) cells[done].character = static_cast<uint8_t>(glyphs[done]);
        } else {
            // The colour read once: a cell's bytes may alias the grid's, so the loop would
            // read it again for every cell.
            uint8_t colour = grid_.attribute_;
            for (uint8_t done = 0; done < count; ++done) cells[done] = Cell{static_cast<uint8_t>(glyphs[done]), colour};
        }
        // Called after the store, since a listener reads the new contents from the grid.
        if (grid_.listener_) grid_.listener_->CellsWritten(place.column, place.row, previous, count);
    }
    void LeavingRow(platform::CellPlace cursor) override {
        if (grid_.listener_) grid_.listener_->LeavingRowDownward(cursor.row);
    }
    // The row that comes in takes the colour under the cursor for teletype writes, and the current
    // attribute otherwise.
    void ScrollUp(platform::CellPlace cursor) override { grid_.ScrollUp(ColourAt(cursor.column, cursor.row)); }

private:
    uint8_t ColourAt(uint8_t column, uint8_t row) {
        return keepColours_ ? grid_.CellRef(column, row).attribute : grid_.attribute_;
    }

    ScreenGrid& grid_;
    bool keepColours_;
};

namespace {

// The shared rules take a text's worth of bytes at a time.
constexpr size_t kMostBytesAtOnce = 255;

void WriteInPieces(platform::ScreenCells& cells, platform::CellPlace& cursor, const char* bytes, size_t count) {
    for (size_t done = 0; done < count; done += kMostBytesAtOnce) {
        // 600 bytes go out as 255, 255 and 90. The cursor is shared by reference, so each piece
        // continues where the last one stopped.
        size_t piece = count - done < kMostBytesAtOnce ? count - done : kMostBytesAtOnce;
        platform::WriteAtCursor(cells, cursor, bytes + done, static_cast<uint8_t>(piece));
    }
}

}  // namespace

void ScreenGrid::Reset(uint8_t columns, uint8_t rows, uint8_t attribute) {
    // At least one cell must exist, as the cursor is always placed at 1, 1.
    columns_ = std::max<uint8_t>(columns, 1);
    rows_ = std::max<uint8_t>(rows, 1);
    attribute_ = attribute;
    cells_.assign(static_cast<size_t>(columns_) * rows_, Cell{kBlank, attribute});
    cursor_ = platform::CellPlace{1, 1};
}

int ScreenGrid::ShiftKeepingCursor(uint8_t rows) const {
    rows = std::max<uint8_t>(rows, 1);
    // Rows above the cursor go first, as a terminal drops them, so the cursor's row stays.
    return cursor_.row > rows ? rows - cursor_.row : 0;
}

void ScreenGrid::Resize(uint8_t columns, uint8_t rows, int shift) {
    columns = std::max<uint8_t>(columns, 1);
    rows = std::max<uint8_t>(rows, 1);
    // Keeps the cursor's row inside the new grid: from row 10 into 25 rows, the shift may run from
    // -9 to 15.
    shift = std::clamp(shift, 1 - cursor_.row, rows - cursor_.row);
    std::vector<Cell> resized(static_cast<size_t>(columns) * rows, Cell{kBlank, attribute_});
    for (int row = 1; row <= rows; ++row) {
        // With a shift of -5, new row 1 takes old row 6; rows with no source stay blank.
        int from = row - shift;
        if (from < 1 || from > rows_) continue;
        for (int column = 1; column <= std::min(columns, columns_); ++column)
            resized[static_cast<size_t>(row - 1) * columns + (column - 1)] =
                At(static_cast<uint8_t>(column), static_cast<uint8_t>(from));
    }
    // The swap has to follow the copying, because At still reads the old cells with the old size.
    cells_.swap(resized);
    columns_ = columns;
    rows_ = rows;
    cursor_.column = std::min(cursor_.column, columns_);
    cursor_.row = static_cast<uint8_t>(cursor_.row + shift);
}

Cell ScreenGrid::At(uint8_t column, uint8_t row) const {
    // Positions off the screen read as blanks, so callers may ask for any.
    if (!platform::IsOnScreen(platform::CellPlace{column, row}, columns_, rows_)) return Cell{kBlank, attribute_};
    return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
}

// Looks at characters only: a blank with a coloured background still counts as blank.
bool ScreenGrid::RowIsBlank(uint8_t row) const {
    for (int column = 1; column <= columns_; ++column)
        if (At(static_cast<uint8_t>(column), row).character != kBlank) return false;
    return true;
}

void ScreenGrid::Write(const char* bytes, size_t count) {
    Cells cells(*this, false);
    WriteInPieces(cells, cursor_, bytes, count);
}

void ScreenGrid::WriteBlanks(uint8_t count) {
    Cells cells(*this, false);
    platform::WriteBlanksAtCursor(cells, cursor_, count);
}

void ScreenGrid::WriteKeepingColours(const char* bytes, size_t count) {
    Cells cells(*this, true);
    WriteInPieces(cells, cursor_, bytes, count);
}

void ScreenGrid::Clear() {
    // Told before the cells go, so that a listener can still save what they show.
    if (listener_) listener_->Clearing();
    std::fill(cells_.begin(), cells_.end(), Cell{kBlank, attribute_});
    cursor_ = platform::CellPlace{1, 1};
}

void ScreenGrid::ClearToEndOfRow() {
    // Goes through Store so that the listener hears of each cell; the cursor stays where it is.
    for (int column = cursor_.column; column <= columns_; ++column)
        Store(static_cast<uint8_t>(column), cursor_.row, Cell{kBlank, attribute_});
}

// Moving from row 3 to row 6 reports rows 3, 4 and 5 as left; moving up or along a row reports
// none.
bool ScreenGrid::MoveTo(uint8_t column, uint8_t row) {
    if (!platform::IsOnScreen(platform::CellPlace{column, row}, columns_, rows_)) return false;
    // Every row the cursor passes on its way down counts as left.
    for (; cursor_.row < row; ++cursor_.row)
        if (listener_) listener_->LeavingRowDownward(cursor_.row);
    cursor_ = platform::CellPlace{column, row};
    return true;
}

void ScreenGrid::Store(uint8_t column, uint8_t row, Cell cell) {
    Cell& target = CellRef(column, row);
    Cell previous = target;
    target = cell;
    if (listener_) listener_->CellWritten(column, row, previous);
}

void ScreenGrid::ScrollUp(uint8_t attribute) {
    // Copying forward is right for this overlap, as the destination lies before the source. With a
    // single row nothing is copied and the fill blanks it.
    std::copy(cells_.begin() + columns_, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns_, cells_.end(), Cell{kBlank, attribute});
    // The cursor is not moved here, and the listener finds the rows already shifted.
    if (listener_) listener_->ScrolledUp();
}

}  // namespace host
