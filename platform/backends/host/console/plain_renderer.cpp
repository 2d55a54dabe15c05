#include "platform/backends/host/console/plain_renderer.h"

#include "platform/backends/host/console/cp437.h"

namespace host {

namespace {

// Byte 0 shows as a blank, so it counts as one.
uint8_t Visible(uint8_t character) { return character == 0 ? ' ' : character; }

// Cells of the row up to its last one showing anything.
int ShownLength(const ScreenGrid& grid, uint8_t row) {
    if (row < 1 || row > grid.Rows()) return 0;
    const Cell* cells = grid.RowCells(row);
    int last = grid.Columns();
    while (last > 0 && Visible(cells[last - 1].character) == ' ') --last;
    return last;
}

bool HoldsAnything(const ScreenGrid& grid, uint8_t row) { return ShownLength(grid, row) > 0; }

}  // namespace

void AppendRowAsUtf8(std::string& text, const ScreenGrid& grid, uint8_t row) {
    int last = ShownLength(grid, row);
    if (last == 0) return;
    const Cell* cells = grid.RowCells(row);
    // Printable ASCII is its own glyph and its own UTF-8 byte: that run is stored at once,
    // into room made for the whole row.
    size_t start = text.size();
    text.resize(start + static_cast<size_t>(last));
    char* out = &text[start];
    int column = 0;
    for (; column < last; ++column) {
        uint8_t character = cells[column].character;
        if (character < 32 || character >= 127) break;
        out[column] = static_cast<char>(character);
    }
    text.resize(start + static_cast<size_t>(column));
    for (; column < last; ++column) AppendUtf8(text, Cp437Glyph(cells[column].character));
}

PlainRenderer::PlainRenderer(const ScreenGrid& grid) : grid_(grid), states_(grid.Rows(), RowState::kFresh) {}

PlainRenderer::RowState& PlainRenderer::StateOf(uint8_t row) {
    if (states_.size() != grid_.Rows()) states_.resize(grid_.Rows(), RowState::kFresh);
    return states_[row - 1];
}

void PlainRenderer::FinishCursorRow() {
    uint8_t row = grid_.CursorRow();
    if (StateOf(row) != RowState::kWritten && HoldsAnything(grid_, row)) WriteRow(row);
}

void PlainRenderer::TakeOutput(std::string& out) {
    out += pending_;
    pending_.clear();
}

void PlainRenderer::CellWritten(uint8_t column, uint8_t row, Cell previous) {
    // Only a row already written out can change; written cells are on the screen.
    RowState& state = StateOf(row);
    if (state != RowState::kWritten) return;
    if (Visible(previous.character) != Visible(grid_.RowCells(row)[column - 1].character)) state = RowState::kChanged;
}

void PlainRenderer::CellsWritten(uint8_t column, uint8_t row, const Cell* previous, uint8_t count) {
    RowState& state = StateOf(row);
    if (state != RowState::kWritten) return;
    const Cell* now = grid_.RowCells(row) + (column - 1);
    for (uint8_t done = 0; done < count; ++done)
        if (Visible(previous[done].character) != Visible(now[done].character)) state = RowState::kChanged;
}

void PlainRenderer::LeavingRowDownward(uint8_t row) { WriteIfPending(row); }

void PlainRenderer::ScrolledUp() {
    StateOf(1);
    states_.erase(states_.begin());
    states_.push_back(RowState::kFresh);
}

void PlainRenderer::Clearing() {
    // What was shown but never written goes out before it vanishes; blank rows do not.
    for (int row = 1; row <= grid_.Rows(); ++row)
        if (HoldsAnything(grid_, static_cast<uint8_t>(row))) WriteIfPending(static_cast<uint8_t>(row));
    states_.assign(grid_.Rows(), RowState::kFresh);
}

void PlainRenderer::WriteIfPending(uint8_t row) {
    if (StateOf(row) != RowState::kWritten) WriteRow(row);
}

void PlainRenderer::WriteRow(uint8_t row) {
    AppendRowAsUtf8(pending_, grid_, row);
    pending_ += '\n';
    StateOf(row) = RowState::kWritten;
}

}  // namespace host
