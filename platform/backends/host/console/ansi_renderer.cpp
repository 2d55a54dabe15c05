/*
 * Turns the state of a screen grid into ANSI escape sequences appended to a string, sending little
 * more than the cells that changed. Three arrays of one entry per cell carry the state between
 * flushes: what was last drawn, whether the terminal's content there is uncertain, and whether the
 * cell must be sent regardless. Writes, scrolls and clears only update these marks; Flush then
 * sends pending scrolls, the changed parts of each row and last the cursor. The terminal's cursor
 * and colour are tracked too, so that moves and colour changes already in force are not repeated.
 */
#include <algorithm>

#include "platform/backends/host/console/ansi_renderer.h"
#include "platform/backends/host/console/cp437.h"
#include "platform/portable/console_colours.h"

namespace host {

namespace {

// PC colour numbers to ANSI colour numbers (PC blue is ANSI 4, PC red ANSI 1, ...).
constexpr uint8_t kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// A cell of the drawn grid that matches no grid cell.
constexpr Cell kUnknownCell = {0, 0xFF};
// Unchanged cells shorter than this between two changed ones are sent again rather
// than jumped over with a cursor move.
constexpr uint8_t kLongestBridge = 4;

// Character 0 counts as blank too, so a run that mixes it with spaces can still go out as one
// erase.
bool IsBlank(uint8_t character) { return character == ' ' || character == 0; }

bool SameCell(Cell left, Cell right) {
    return left.character == right.character && left.attribute == right.attribute;
}

void AppendNumber(std::string& out, unsigned value) { out += std::to_string(value); }

}  // namespace

AnsiRenderer::AnsiRenderer(const ScreenGrid& grid, bool colours) : grid_(grid), colours_(colours) {
    ForgetScreen();
}

// Takes the grid as already drawn but marks each cell uncertain, so a flush leaves what the
// terminal shows alone until a cell is written. Column and row 0 lie outside the grid's 1-based
// positions and -1 is no attribute, so the first move and the first colour are sent.
void AnsiRenderer::ForgetScreen() {
    columns_ = grid_.Columns();
    rows_ = grid_.Rows();
    size_t cells = static_cast<size_t>(columns_) * rows_;
    drawn_.assign(cells, Cell{ScreenGrid::kBlank, grid_.Attribute()});
    for (int row = 1; row <= rows_; ++row)
        for (int column = 1; column <= columns_; ++column)
            drawn_[Index(static_cast<uint8_t>(column), static_cast<uint8_t>(row))] =
                grid_.At(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
    uncertain_.assign(cells, 1);
    mustDraw_.assign(cells, 0);
    pendingScrolls_ = 0;
    terminalColumn_ = 0;
    terminalRow_ = 0;
    terminalAttribute_ = -1;
}

// MatchGridSize marks all cells for drawing, which also covers whatever the pending scrolls would
// have moved.
void AnsiRenderer::DrawAllAgain() {
    MatchGridSize();
    pendingScrolls_ = 0;
    terminalAttribute_ = -1;
}

// Row r of the new size was row r - shift of the old one: with a shift of 2, row 3 takes the flags
// of old row 1, and rows 1 and 2 have no old row and become uncertain. Cells that were not
// uncertain keep the must-draw mark from MatchGridSize.
void AnsiRenderer::ScreenResized(int shift) {
    std::vector<uint8_t> wasUncertain;
    wasUncertain.swap(uncertain_);
    uint8_t oldColumns = columns_;
    uint8_t oldRows = rows_;
    MatchGridSize();
    for (int row = 1; row <= rows_; ++row) {
        int from = row - shift;
        for (int column = 1; column <= columns_; ++column) {
            // Rows that come in from above were never drawn here; a wider row goes on
            // as its last column was.
            bool foreign = true;
            // The old flags are laid out by the old width. Going from 80 to 100 columns, columns
            // 81 to 100 take the flag of column 80.
            if (from >= 1 && from <= oldRows && oldColumns > 0)
                foreign = wasUncertain[static_cast<size_t>(from - 1) * oldColumns + (std::min(column, int(oldColumns)) - 1)];
            if (!foreign) continue;
            size_t index = Index(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
            uncertain_[index] = 1;
            mustDraw_[index] = 0;
            // With the drawn cell equal to the grid's and no must-draw mark, NeedsDrawing stays
            // false until the cell is written.
            drawn_[index] = grid_.At(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
        }
    }
}

void AnsiRenderer::MatchGridSize() {
    columns_ = grid_.Columns();
    rows_ = grid_.Rows();
    size_t cells = static_cast<size_t>(columns_) * rows_;
    drawn_.assign(cells, kUnknownCell);
    uncertain_.assign(cells, 0);
    mustDraw_.assign(cells, 1);
    terminalColumn_ = 0;
    terminalRow_ = 0;
}

// An uncertain cell's drawn copy came from the grid, not from the terminal, so writing the same
// character again would look like no change. The must-draw mark gets it sent anyway.
void AnsiRenderer::CellWritten(uint8_t column, uint8_t row, Cell) {
    size_t index = Index(column, row);
    if (index >= uncertain_.size() || !uncertain_[index]) return;
    uncertain_[index] = 0;
    mustDraw_[index] = 1;
}

// The three arrays shift together, so each flag stays with its cell. The row that comes in at the
// bottom has unknown content and must be drawn.
void AnsiRenderer::ScrolledUp() {
    size_t width = columns_;
    if (drawn_.size() < width) return;
    std::copy(drawn_.begin() + width, drawn_.end(), drawn_.begin());
    std::copy(uncertain_.begin() + width, uncertain_.end(), uncertain_.begin());
    std::copy(mustDraw_.begin() + width, mustDraw_.end(), mustDraw_.begin());
    std::fill(drawn_.end() - width, drawn_.end(), kUnknownCell);
    std::fill(uncertain_.end() - width, uncertain_.end(), 0);
    std::fill(mustDraw_.end() - width, mustDraw_.end(), 1);
    // After rows_ scrolls no row drawn earlier is left on the screen, so the count stops there: 40
    // scrolls on 25 rows send 25 line feeds.
    if (pendingScrolls_ < rows_) ++pendingScrolls_;
}

// A clear settles the content of the whole screen, so uncertain cells are drawn as well, and
// scrolling first would gain nothing.
void AnsiRenderer::Clearing() {
    std::fill(mustDraw_.begin(), mustDraw_.end(), 1);
    std::fill(uncertain_.begin(), uncertain_.end(), 0);
    pendingScrolls_ = 0;
}

bool AnsiRenderer::NeedsDrawing(uint8_t column, uint8_t row) const {
    size_t index = Index(column, row);
    return mustDraw_[index] || !SameCell(drawn_[index], grid_.At(column, row));
}

void AnsiRenderer::Flush(std::string& out) {
    if (columns_ != grid_.Columns() || rows_ != grid_.Rows()) ScreenResized(0);
    // Scrolls go before the rows because the drawn cells were already shifted in ScrolledUp and
    // describe the terminal after its line feeds.
    EmitScrolls(out);
    for (int row = 1; row <= rows_; ++row) FlushRow(static_cast<uint8_t>(row), out);
    if (terminalColumn_ != grid_.CursorColumn() || terminalRow_ != grid_.CursorRow())
        MoveTo(grid_.CursorColumn(), grid_.CursorRow(), out);
}

void AnsiRenderer::EmitScrolls(std::string& out) {
    if (pendingScrolls_ == 0) return;
    // Line feeds on the last row scroll the terminal and keep its scrollback.
    MoveTo(1, rows_, out);
    // Starting in column 1 keeps the tracked position right whether or not a line feed also
    // returns the carriage.
    out.append(pendingScrolls_, '\n');
    pendingScrolls_ = 0;
}

void AnsiRenderer::FlushRow(uint8_t row, std::string& out) {
    int blankTail = BlankTailStart(row);
    int column = 1;
    while (column <= columns_) {
        if (!NeedsDrawing(static_cast<uint8_t>(column), row)) {
            ++column;
            continue;
        }
        // An erase is used only with at least four cells left: on 80 columns, column 77 is erased
        // to the end while column 78 is drawn cell by cell.
        if (column >= blankTail && columns_ - column >= 3) {
            EraseRestOfRow(static_cast<uint8_t>(column), row, out);
            return;
        }
        MoveTo(static_cast<uint8_t>(column), row, out);
        DrawCell(static_cast<uint8_t>(column), row, out);
        ++column;
        // Go on while the next changed cell is close enough to send the cells between.
        while (column <= columns_ && column < blankTail) {
            int next = column;
            while (next <= columns_ && next - column < kLongestBridge && !NeedsDrawing(static_cast<uint8_t>(next), row))
                ++next;
            // With column 10 just drawn, a change at 14 sends 11 to 14 in one run, while one at 15
            // is left to the outer loop and its cursor move. A change inside the blank tail also
            // goes back there, where the erase can take it.
            if (next > columns_ || next - column >= kLongestBridge || next >= blankTail) break;
            for (; column <= next; ++column) DrawCell(static_cast<uint8_t>(column), row, out);
        }
    }
}

void AnsiRenderer::EraseRestOfRow(uint8_t column, uint8_t row, std::string& out) {
    MoveTo(column, row, out);
    // The colour is set before the erase because terminals commonly fill erased cells with the
    // current background.
    UseAttribute(grid_.At(column, row).attribute, out);
    out += "\x1b[K";
    for (int rest = column; rest <= columns_; ++rest) {
        size_t index = Index(static_cast<uint8_t>(rest), row);
        drawn_[index] = grid_.At(static_cast<uint8_t>(rest), row);
        mustDraw_[index] = 0;
        // The erase leaves the terminal's cursor where it was, so the position MoveTo recorded
        // still holds.
        uncertain_[index] = 0;
    }
}

// Gives the first column of the blanks that reach the row's end: 21 when text ends at column 20, 1
// for a blank row, and columns_ + 1 when the last cell is not blank. The attribute must be the
// same throughout, since one erase paints one colour.
int AnsiRenderer::BlankTailStart(uint8_t row) const {
    Cell last = grid_.At(columns_, row);
    if (!IsBlank(last.character)) return columns_ + 1;
    int column = columns_;
    while (column > 1) {
        Cell before = grid_.At(static_cast<uint8_t>(column - 1), row);
        if (!IsBlank(before.character) || before.attribute != last.attribute) break;
        --column;
    }
    return column;
}

// The sequence takes the row before the column, the reverse of the parameters.
void AnsiRenderer::MoveTo(uint8_t column, uint8_t row, std::string& out) {
    if (terminalColumn_ == column && terminalRow_ == row) return;
    out += "\x1b[";
    AppendNumber(out, row);
    out += ';';
    AppendNumber(out, column);
    out += 'H';
    terminalColumn_ = column;
    terminalRow_ = row;
}

// Without colours nothing is sent, and the tracked attribute stays at -1.
void AnsiRenderer::UseAttribute(uint8_t attribute, std::string& out) {
    if (!colours_ || terminalAttribute_ == attribute) return;
    uint8_t foreground = platform::ForegroundOf(attribute);
    uint8_t background = platform::BackgroundOf(attribute);
    out += "\x1b[";
    // Foregrounds 8 to 15 use the bright codes from 90: PC colour 4 gives 31 and PC colour 12
    // gives 91. The background has no such branch and must be below 8 to stay inside the table.
    AppendNumber(out, foreground < 8 ? 30u + kAnsiOfPc[foreground] : 90u + kAnsiOfPc[foreground - 8]);
    out += ';';
    AppendNumber(out, 40u + kAnsiOfPc[background]);
    out += 'm';
    terminalAttribute_ = attribute;
}

void AnsiRenderer::DrawCell(uint8_t column, uint8_t row, std::string& out) {
    Cell cell = grid_.At(column, row);
    UseAttribute(cell.attribute, out);
    AppendUtf8(out, Cp437Glyph(cell.character));
    size_t index = Index(column, row);
    // Recording the cell here keeps the next flush from sending it again, also for unchanged cells
    // sent as part of a bridge.
    drawn_[index] = cell;
    mustDraw_[index] = 0;
    uncertain_[index] = 0;
    // In the last column the terminal holds the cursor back until the next character.
    terminalColumn_ = column < columns_ ? static_cast<uint8_t>(column + 1) : 0;
}

}  // namespace host
