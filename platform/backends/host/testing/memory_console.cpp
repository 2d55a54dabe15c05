// The memory console and its readers for in-process tests.
#include "platform/backends/host/console/session.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "platform/portable/console_constants.h"

namespace host {

void StartMemoryConsole(uint8_t columns, uint8_t rows) {
    ConsoleSession& console = Console();
    console.backend = nullptr;
    // Detached before the reset, so a listener from an earlier console hears nothing of it.
    console.grid.SetListener(nullptr);
    console.grid.Reset(columns, rows, platform::kLightGreyOnBlack);
    console.keys.clear();
    console.started = true;
    // A break left over from an earlier test must not end the next one.
    ClearBreak();
}

void QueueKeys(const std::string& keys) {
    std::deque<uint8_t>& queue = Console().keys;
    // Keys join those still waiting. An extended key's "\0" arrives only in a string built with
    // its length, as a plain literal ends there.
    for (char key : keys) queue.push_back(static_cast<uint8_t>(key));
}

void RaiseBreak() { MarkBreak(); }

Cell CellAt(uint8_t column, uint8_t row) { return Console().grid.At(column, row); }

std::string RowText(uint8_t row) {
    const ScreenGrid& grid = Console().grid;
    std::string text;
    for (int column = 1; column <= grid.Columns(); ++column)
        text.push_back(static_cast<char>(grid.At(static_cast<uint8_t>(column), row).character));
    // In a blank row the search finds nothing, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string ScreenText() {
    const ScreenGrid& grid = Console().grid;
    // Rows count from 1, so 0 means a blank screen and gives an empty text.
    int last = grid.Rows();
    while (last > 0 && grid.RowIsBlank(static_cast<uint8_t>(last))) --last;
    std::string text;
    for (int row = 1; row <= last; ++row) {
        // Blank rows in between stay as empty lines: A in row 1 and B in row 3 give "A\n\nB".
        if (row > 1) text.push_back('\n');
        text += RowText(static_cast<uint8_t>(row));
    }
    return text;
}

}  // namespace host
