#include "platform/backends/host/console/screen.h"

#include <algorithm>

namespace host {

namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kBell = 7;

}  // namespace

void ScreenGrid::Reset(uint8_t columns, uint8_t rows, uint8_t attribute) {
    columns_ = std::max<uint8_t>(columns, 1);
    rows_ = std::max<uint8_t>(rows, 1);
    attribute_ = attribute;
    cells_.assign(static_cast<size_t>(columns_) * rows_, Cell{kBlank, attribute});
    column_ = 1;
    row_ = 1;
}

int ScreenGrid::ShiftKeepingCursor(uint8_t rows) const {
    rows = std::max<uint8_t>(rows, 1);
    // Rows above the cursor go first, as a terminal drops them, so the cursor's row stays.
    return row_ > rows ? rows - row_ : 0;
}

void ScreenGrid::Resize(uint8_t columns, uint8_t rows, int shift) {
    columns = std::max<uint8_t>(columns, 1);
    rows = std::max<uint8_t>(rows, 1);
    shift = std::clamp(shift, 1 - row_, rows - row_);
    std::vector<Cell> resized(static_cast<size_t>(columns) * rows, Cell{kBlank, attribute_});
    for (int row = 1; row <= rows; ++row) {
        int from = row - shift;
        if (from < 1 || from > rows_) continue;
        for (int column = 1; column <= std::min(columns, columns_); ++column)
            resized[static_cast<size_t>(row - 1) * columns + (column - 1)] =
                At(static_cast<uint8_t>(column), static_cast<uint8_t>(from));
    }
    cells_.swap(resized);
    columns_ = columns;
    rows_ = rows;
    column_ = std::min(column_, columns_);
    row_ = static_cast<uint8_t>(row_ + shift);
}

Cell ScreenGrid::At(uint8_t column, uint8_t row) const {
    if (column < 1 || column > columns_ || row < 1 || row > rows_) return Cell{kBlank, attribute_};
    return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
}

bool ScreenGrid::RowIsBlank(uint8_t row) const {
    for (int column = 1; column <= columns_; ++column)
        if (At(static_cast<uint8_t>(column), row).character != kBlank) return false;
    return true;
}

void ScreenGrid::Put(uint8_t byte) {
    switch (byte) {
        case kCarriageReturn: CarriageReturn(); return;
        case kLineFeed: LineFeed(); return;
        case kBackspace: Backspace(); return;
        case kBell: return;
        default: PutGlyph(byte); return;
    }
}

void ScreenGrid::PutGlyph(uint8_t character) {
    Store(column_, row_, Cell{character, attribute_});
    if (column_ < columns_) {
        ++column_;
        return;
    }
    column_ = 1;
    LineFeed();
}

void ScreenGrid::PutKeepingColours(uint8_t byte) {
    if (byte == kCarriageReturn || byte == kBackspace || byte == kBell) return Put(byte);
    if (byte != kLineFeed) {
        Store(column_, row_, Cell{byte, CellRef(column_, row_).attribute});
        if (column_ < columns_) {
            ++column_;
            return;
        }
        column_ = 1;
    }
    LineFeedFilling(CellRef(column_, row_).attribute);
}

void ScreenGrid::LineFeed() { LineFeedFilling(attribute_); }

void ScreenGrid::LineFeedFilling(uint8_t attribute) {
    if (listener_) listener_->LeavingRowDownward(row_);
    if (row_ < rows_) {
        ++row_;
        return;
    }
    ScrollUp(attribute);
}

void ScreenGrid::Backspace() {
    if (column_ > 1) --column_;
}

void ScreenGrid::Clear() {
    if (listener_) listener_->Clearing();
    std::fill(cells_.begin(), cells_.end(), Cell{kBlank, attribute_});
    column_ = 1;
    row_ = 1;
}

void ScreenGrid::ClearToEndOfRow() {
    for (int column = column_; column <= columns_; ++column)
        Store(static_cast<uint8_t>(column), row_, Cell{kBlank, attribute_});
}

bool ScreenGrid::MoveTo(uint8_t column, uint8_t row) {
    if (column < 1 || column > columns_ || row < 1 || row > rows_) return false;
    // Every row the cursor passes on its way down counts as left.
    for (; row_ < row; ++row_)
        if (listener_) listener_->LeavingRowDownward(row_);
    column_ = column;
    row_ = row;
    return true;
}

void ScreenGrid::Store(uint8_t column, uint8_t row, Cell cell) {
    Cell& target = CellRef(column, row);
    Cell previous = target;
    target = cell;
    if (listener_) listener_->CellWritten(column, row, previous);
}

void ScreenGrid::ScrollUp(uint8_t attribute) {
    std::copy(cells_.begin() + columns_, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns_, cells_.end(), Cell{kBlank, attribute});
    if (listener_) listener_->ScrolledUp();
}

}  // namespace host
