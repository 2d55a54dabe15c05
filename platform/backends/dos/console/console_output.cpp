// The console's output: cells written into video memory in the current colour, the
// cursor kept by the BIOS (read again each time, as a child program may have moved it;
// shown on the screen before keys are read and when a program or DOS takes over),
// scrolling as the PC scrolls. Each operation first acts on a pending Ctrl+Break.
#include "platform/api/console.h"
#include "platform/backends/dos/console/break_vectors.h"
#include "platform/backends/dos/console/redirected_keys.h"
#include "platform/backends/dos/console/video_memory.h"
#include "platform/backends/dos/program/console_hooks.h"

namespace platform {
namespace {

constexpr uint8_t kBlank = ' ';
uint8_t attribute = kLightGrey;

dos::VideoCell CellOf(uint8_t character) {
    return static_cast<dos::VideoCell>(attribute << 8 | character);
}

uint16_t IndexOf(dos::CursorPlace place) {
    return static_cast<uint16_t>(place.row * dos::kScreenColumns + place.column);
}

void LineFeed(dos::CursorPlace& place) {
    if (place.row + 1 < dos::ScreenRows()) {
        ++place.row;
        return;
    }
    dos::ScrollScreenUp(attribute);
}

void Put(dos::CursorPlace& place, uint8_t character) {
    switch (character) {
        case '\r': place.column = 0; return;
        case '\n': LineFeed(place); return;
        case '\b': if (place.column > 0) --place.column; return;
        case '\a': return;
        default: break;
    }
    dos::WriteCell(IndexOf(place), CellOf(character));
    if (place.column + 1 < dos::kScreenColumns) {
        ++place.column;
        return;
    }
    place.column = 0;
    LineFeed(place);
}

dos::CursorPlace BeginOutput() {
    dos::ActOnBreak();
    return dos::ReadCursor();
}

// The blanks in front and the text in one output: the cursor is read and placed once.
void WriteBytes(TextView text, int blanks = 0) {
    dos::CursorPlace place = BeginOutput();
    for (; blanks > 0; --blanks) Put(place, kBlank);
    for (uint8_t index = 0; index < text.Length(); ++index) Put(place, static_cast<uint8_t>(text[index]));
    dos::PlaceCursor(place);
}

void ShowLine(TextView line) {
    WriteText(line);
    EndLine();
}

// The screen as a program started next or DOS after the end finds it.
bool HandOver() {
    dos::ShowCursor();
    return dos::ReleaseBreak();
}

constexpr dos::ConsoleHooks kHooks{&ShowLine, &HandOver, &dos::CatchBreak};

}  // namespace

void StartConsole() {
    dos::EnsureColourTextMode();
    attribute = static_cast<uint8_t>(dos::ReadCell(IndexOf(dos::ReadCursor())) >> 8);
    dos::CatchBreak();
    // Asked before any file is opened, so that no open file can sway DOS's answer.
    (void)dos::StandardInputKeySource();
    dos::startedConsole = &kHooks;
}

void SetTextColour(uint8_t colour) {
    attribute = static_cast<uint8_t>((attribute & 0xf0) | (colour & 0x0f));
}

void SetBackgroundColour(uint8_t colour) {
    attribute = static_cast<uint8_t>(((colour & 0x07) << 4) | (attribute & 0x0f));
}

void WriteText(TextView text) { WriteBytes(text); }

void WriteText(TextView text, uint8_t width) { WriteBytes(text, width - text.Length()); }

void WriteCharacter(char character) {
    dos::CursorPlace place = BeginOutput();
    Put(place, static_cast<uint8_t>(character));
    dos::PlaceCursor(place);
}

// The screen's cursor follows at each line end, so long output without a key wait
// does not leave it behind; within a line it follows only before keys are read.
void EndLine() {
    WriteBytes("\r\n");
    dos::ShowCursor();
}

void ClearScreen() {
    BeginOutput();
    dos::FillCells(0, static_cast<uint16_t>(dos::ScreenRows() * dos::kScreenColumns), CellOf(kBlank));
    dos::PlaceCursor(dos::CursorPlace{0, 0});
    dos::ShowCursor();
}

void ClearToEndOfLine() {
    dos::CursorPlace place = BeginOutput();
    dos::FillCells(IndexOf(place), static_cast<uint16_t>(dos::kScreenColumns - place.column), CellOf(kBlank));
}

void MoveCursor(uint8_t column, uint8_t row) {
    if (column < 1 || column > dos::kScreenColumns || row < 1 || row > dos::ScreenRows()) return;
    dos::PlaceCursor(dos::CursorPlace{static_cast<uint8_t>(column - 1), static_cast<uint8_t>(row - 1)});
}

uint8_t CursorColumn() { return static_cast<uint8_t>(dos::ReadCursor().column + 1); }

uint8_t CursorRow() { return static_cast<uint8_t>(dos::ReadCursor().row + 1); }

uint8_t ScreenColumns() { return dos::kScreenColumns; }

}  // namespace platform
