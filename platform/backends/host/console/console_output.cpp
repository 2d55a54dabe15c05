// Taking over the screen and the console's output operations on the grid; each one first acts on a pending
// Ctrl+Break and afterwards lets the backend draw.
#include <cstddef>

#include "platform/api/console.h"
#include "platform/backends/host/console/session.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/console/terminal_session.h"

namespace {

host::ScreenGrid& BeginOutput() {
    host::ActOnBreak();
    return host::Console().grid;
}

void EndOutput() {
    host::ConsoleSession& console = host::Console();
    if (console.backend) console.backend->AfterOutput();
}

void WriteBytes(host::ScreenGrid& grid, const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) grid.Put(static_cast<uint8_t>(bytes[i]));
}

}  // namespace

namespace platform {

void StartConsole() {
    host::ConsoleSession& console = host::Console();
    if (console.started) return;
    host::StartTerminalConsole(console);
    console.started = true;
}

void SetTextColour(uint8_t colour) {
    host::ScreenGrid& grid = host::Console().grid;
    grid.SetAttribute(static_cast<uint8_t>((grid.Attribute() & 0xF0) | (colour & 0x0F)));
}

void SetBackgroundColour(uint8_t colour) {
    host::ScreenGrid& grid = host::Console().grid;
    grid.SetAttribute(static_cast<uint8_t>(((colour & 0x07) << 4) | (grid.Attribute() & 0x0F)));
}

void WriteText(TextView text) {
    host::ScreenGrid& grid = BeginOutput();
    WriteBytes(grid, text.Data(), text.Length());
    EndOutput();
}

void WriteText(TextView text, uint8_t width) {
    host::ScreenGrid& grid = BeginOutput();
    for (int blanks = width - text.Length(); blanks > 0; --blanks) grid.Put(' ');
    WriteBytes(grid, text.Data(), text.Length());
    EndOutput();
}

void WriteCharacter(char character) {
    host::ScreenGrid& grid = BeginOutput();
    grid.Put(static_cast<uint8_t>(character));
    EndOutput();
}

void EndLine() {
    host::ScreenGrid& grid = BeginOutput();
    grid.CarriageReturn();
    grid.LineFeed();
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
    if (host::Console().grid.MoveTo(column, row)) EndOutput();
}

uint8_t CursorColumn() { return host::Console().grid.CursorColumn(); }

uint8_t CursorRow() { return host::Console().grid.CursorRow(); }

uint8_t ScreenColumns() { return host::Console().grid.Columns(); }

}  // namespace platform

namespace host {

// As DOS writes to CON, through the BIOS's teletype.
void WriteToConsole(const char* bytes, size_t count) {
    ScreenGrid& grid = BeginOutput();
    for (size_t i = 0; i < count; ++i) grid.PutKeepingColours(static_cast<uint8_t>(bytes[i]));
    EndOutput();
}

}  // namespace host
