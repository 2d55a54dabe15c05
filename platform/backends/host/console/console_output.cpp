// Taking over the screen and the console's output operations on the grid; each one
// first acts on a pending Ctrl+Break and afterwards lets the backend draw.
#include <cstddef>

#include "platform/api/console.h"
#include "platform/backends/host/console/session.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/console/terminal_session.h"
#include "platform/portable/console_colours.h"
#include "platform/portable/console_constants.h"

namespace {

host::ScreenGrid& BeginOutput() {
    host::ActOnBreak();
    return host::Console().grid;
}

void EndOutput() {
    host::ConsoleSession& console = host::Console();
    // Without a backend the grid alone holds the output and there is nothing to draw.
    if (console.backend) console.backend->AfterOutput();
}

}  // namespace

namespace platform {

void StartConsole() {
    host::ConsoleSession& console = host::Console();
    // A second call does nothing; the flag is set only once the terminal part has returned.
    if (console.started) return;
    host::StartTerminalConsole(console);
    console.started = true;
}

void SetTextColour(uint8_t colour) {
    host::ScreenGrid& grid = host::Console().grid;
    // Only the attribute changes and no cell is written, so the backend is not asked to draw.
    grid.SetAttribute(platform::WithForeground(grid.Attribute(), colour));
}

void SetBackgroundColour(uint8_t colour) {
    host::ScreenGrid& grid = host::Console().grid;
    grid.SetAttribute(platform::WithBackground(grid.Attribute(), colour));
}

void WriteText(TextView text) {
    BeginOutput().Write(text.Data(), text.Length());
    EndOutput();
}

void WriteText(TextView text, uint8_t width) {
    host::ScreenGrid& grid = BeginOutput();
    // Right-aligns: "42" in width 5 gets three blanks first. A longer text is written whole, never
    // cut. The test also keeps the subtraction from going below zero.
    if (width > text.Length()) grid.WriteBlanks(static_cast<uint8_t>(width - text.Length()));
    grid.Write(text.Data(), text.Length());
    EndOutput();
}

void WriteCharacter(char character) {
    BeginOutput().Write(&character, 1);
    EndOutput();
}

void EndLine() {
    // sizeof passes every byte of kLineEnd, so a terminating zero in it would reach the grid too.
    BeginOutput().Write(kLineEnd, sizeof kLineEnd);
    EndOutput();
}

void ClearScreen() {
    BeginOutput().Clear();
    EndOutput();
}

void ClearToEndOfLine() {
    BeginOutput().ClearToEndOfRow();
    EndOutput();
}

void MoveCursor(uint8_t column, uint8_t row) {
    // A position the grid refuses leaves the cursor alone, and the backend is not called.
    if (host::Console().grid.MoveTo(column, row)) EndOutput();
}

uint8_t CursorColumn() { return host::Console().grid.CursorColumn(); }

uint8_t CursorRow() { return host::Console().grid.CursorRow(); }

uint8_t ScreenColumns() { return host::Console().grid.Columns(); }

}  // namespace platform

namespace host {

// As DOS writes to CON, through the BIOS's teletype.
void WriteToConsole(const char* bytes, size_t count) {
    // The cells keep the attributes they have, whereas WriteText gives them the current one.
    BeginOutput().WriteKeepingColours(bytes, count);
    EndOutput();
}

}  // namespace host
