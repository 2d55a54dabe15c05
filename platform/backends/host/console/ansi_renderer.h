// How the grid reaches standard output on a terminal: ANSI sequences sending only what
// changed, appended to a text that the caller writes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/host/console/screen.h"

namespace host {

class AnsiRenderer final : public ScreenListener {
public:
    AnsiRenderer(const ScreenGrid& grid, bool colours);

    // What the terminal shows is unknown: it stays until the grid writes over it. The
    // grid is taken to be blank.
    void ForgetScreen();
    // What the terminal shows is unknown, and the next flush draws every cell of the
    // grid, in its colours, and the cursor.
    void DrawAllAgain();
    // The terminal changed its size, the grid with it, and the terminal moved its rows
    // down by `shift`: the next flush draws every cell the grid drew before and leaves
    // the rest as the terminal shows it.
    void ScreenResized(int shift);
    // Where the terminal's cursor was left; 0 when not known.
    uint8_t TerminalCursorRow() const { return terminalRow_; }
    // Appends what brings the terminal to the grid: scrolls, changed cells, the cursor.
    void Flush(std::string& out);

    void CellWritten(uint8_t column, uint8_t row, Cell previous) override;
    void LeavingRowDownward(uint8_t) override {}
    void ScrolledUp() override;
    void Clearing() override;

private:
    size_t Index(uint8_t column, uint8_t row) const {
        return static_cast<size_t>(row - 1) * columns_ + (column - 1);
    }
    bool NeedsDrawing(uint8_t column, uint8_t row) const;
    void MatchGridSize();
    void EmitScrolls(std::string& out);
    void FlushRow(uint8_t row, std::string& out);
    void EraseRestOfRow(uint8_t column, uint8_t row, std::string& out);
    // First column from which the grid row holds only blanks of one colour.
    int BlankTailStart(uint8_t row) const;
    void MoveTo(uint8_t column, uint8_t row, std::string& out);
    void UseAttribute(uint8_t attribute, std::string& out);
    void DrawCell(uint8_t column, uint8_t row, std::string& out);

    const ScreenGrid& grid_;
    bool colours_;
    uint8_t columns_ = 0;
    uint8_t rows_ = 0;
    std::vector<Cell> drawn_;           // what the terminal shows, as far as known
    std::vector<uint8_t> uncertain_;    // shows something the grid never told us
    std::vector<uint8_t> mustDraw_;     // drawn at the next flush whatever drawn_ says
    uint32_t pendingScrolls_ = 0;
    uint8_t terminalColumn_ = 0;  // 0: not known
    uint8_t terminalRow_ = 0;
    int terminalAttribute_ = -1;  // -1: not known
};

}  // namespace host
