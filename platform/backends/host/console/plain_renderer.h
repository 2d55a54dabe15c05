// How the grid reaches standard output when it is a file or a pipe: plain UTF-8 rows,
// appended to a text that the caller writes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/host/console/screen.h"

namespace host {

class PlainRenderer final : public ScreenListener {
public:
    explicit PlainRenderer(const ScreenGrid& grid);

    // Writes the cursor's row if it holds anything not yet written (at the end, and
    // before a child program writes to the same output).
    void FinishCursorRow();
    // Moves the rows written so far to `out`.
    void TakeOutput(std::string& out);
    size_t PendingBytes() const { return pending_.size(); }

    void CellWritten(uint8_t column, uint8_t row, Cell previous) override;
    void CellsWritten(uint8_t column, uint8_t row, const Cell* previous, uint8_t count) override;
    void LeavingRowDownward(uint8_t row) override;
    void ScrolledUp() override;
    void Clearing() override;

private:
    enum class RowState : uint8_t { kFresh, kWritten, kChanged };
    RowState& StateOf(uint8_t row);
    void WriteRow(uint8_t row);
    void WriteIfPending(uint8_t row);

    const ScreenGrid& grid_;
    std::vector<RowState> states_;
    std::string pending_;
};

// Appends the UTF-8 text of one grid row, trailing blanks removed, to `text`.
void AppendRowAsUtf8(std::string& text, const ScreenGrid& grid, uint8_t row);

}  // namespace host
