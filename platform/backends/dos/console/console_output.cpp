// The console's output: cells written into video memory in the current colour, the
// cursor kept by the BIOS (read again each time, as a child program may have moved it;
// shown on the screen before keys are read and when a program or DOS takes over),
// scrolling as the PC scrolls. Each operation first acts on a pending Ctrl+Break.
#include "platform/api/console.h"
#include "platform/backends/dos/console/break_vectors.h"
#include "platform/backends/dos/console/redirected_keys.h"
#include "platform/backends/dos/console/video_memory.h"
#include "platform/backends/dos/program/console_hooks.h"
#include "platform/portable/console_cells.h"
#include "platform/portable/console_colours.h"
#include "platform/portable/console_constants.h"

namespace platform {
namespace {

constexpr uint8_t kBlank = ' ';
uint8_t attribute = kLightGreyOnBlack;

dos::VideoCell CellOf(uint8_t character) {
    return static_cast<dos::VideoCell>(attribute << 8 | character);
}

uint16_t IndexOf(dos::CursorPlace place) {
    return static_cast<uint16_t>(place.row * kPcScreenColumns + place.column);
}

uint16_t IndexOf(CellPlace place) {
    return static_cast<uint16_t>((place.row - 1) * kPcScreenColumns + (place.column - 1));
}

// Video memory under the shared rules, in the current colour.
class VideoCells final : public ScreenCells {
public:
    VideoCells() : ScreenCells(kPcScreenColumns, dos::ScreenRows()) {}

    void PutGlyphs(CellPlace place, const char* glyphs, uint8_t count) override {
        (void)dos::WriteField(IndexOf(place), 0, glyphs, count, attribute);
    }
    // Video memory has nothing to finish at a row's end.
    void LeavingRow(CellPlace) override {}
    void ScrollUp(CellPlace) override { dos::ScrollScreenUp(attribute); }
};

dos::CursorPlace BeginOutput() {
    dos::ActOnBreak();
    return dos::ReadCursor();
}

// Both counts one more at once: the word holds the column low, as CellPlace does.
CellPlace CellPlaceOf(dos::CursorWord place) {
    return __builtin_bit_cast(CellPlace, static_cast<uint16_t>(place + 0x101));
}

// Both counts one less at once.
void EndWrite(CellPlace cursor) {
    dos::PlaceCursorWord(static_cast<dos::CursorWord>(__builtin_bit_cast(uint16_t, cursor) - 0x101));
}

// The general path under the shared rules, from the BIOS's cursor on: controls, the
// wrap at the last column, the scroll at the last row. Out of line, so that the common
// path keeps no frame for it.
[[gnu::noinline]] void WriteByRules(TextView text, uint8_t blanks) {
    CellPlace cursor = CellPlaceOf(dos::ReadCursorWord());
    VideoCells cells;
    WriteBlanksAtCursor(cells, cursor, blanks);
    WriteAtCursor(cells, cursor, text.Data(), text.Length());
    EndWrite(cursor);
}

// The text, with blanks in front to fill `width` (its length at least), in one output.
// Most writes end before the row's last column and hold glyphs only: they go to video
// memory in one pass, the cursor moves on by their count, and the rules see only what
// follows a control.
void WriteBytes(TextView text, uint8_t width) {
    dos::ActOnBreak();
    const char* rest = text.Data();
    uint8_t left = text.Length();
    auto blanks = static_cast<uint8_t>(width - left);
    dos::CursorWord place = dos::ReadCursorWord();
    auto column = static_cast<uint8_t>(place);
    auto cells = static_cast<uint8_t>(blanks + left);
    if (EndsBeforeLastColumn(CellPlace{static_cast<uint8_t>(column + 1), 1}, cells, kPcScreenColumns)) {
        uint16_t index = IndexOf(dos::CursorPlace{column, static_cast<uint8_t>(place >> 8)});
        left = dos::WriteField(index, blanks, rest, left, attribute);
        dos::PlaceCursorWord(static_cast<dos::CursorWord>(place + cells - left));
        if (left == 0) return;
        blanks = 0;
    }
    WriteByRules(TextView(rest, left), blanks);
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
    attribute = WithoutBlink(static_cast<uint8_t>(dos::ReadCell(IndexOf(dos::ReadCursor())) >> 8));
    dos::CatchBreak();
    // Asked before any file is opened, so that no open file can sway DOS's answer.
    (void)dos::StandardInputKeySource();
    dos::startedConsole = &kHooks;
}

void SetTextColour(uint8_t colour) { attribute = WithForeground(attribute, colour); }

void SetBackgroundColour(uint8_t colour) { attribute = WithBackground(attribute, colour); }

void WriteText(TextView text) { WriteBytes(text, text.Length()); }

void WriteText(TextView text, uint8_t width) { WriteBytes(text, width > text.Length() ? width : text.Length()); }

void WriteCharacter(char character) { WriteBytes(TextView(&character, 1), 1); }

// The line end steps the cursor itself, as its carriage return and line feed would
// under the rules. The screen's cursor follows at line ends, at most once a clock tick
// (55 ms), so long output without a key wait does not leave it behind; within a line
// it follows only before keys are read.
void EndLine() {
    CellPlace cursor{1, static_cast<uint8_t>(BeginOutput().row + 1)};
    if (!StepDown(cursor, dos::ScreenRows())) dos::ScrollScreenUp(attribute);
    dos::PlaceCursorWord(static_cast<dos::CursorWord>((cursor.row - 1) << 8));
    dos::FollowCursor();
}

void ClearScreen() {
    BeginOutput();
    dos::FillCells(0, static_cast<uint16_t>(dos::ScreenRows() * kPcScreenColumns), CellOf(kBlank));
    dos::PlaceCursor(dos::CursorPlace{0, 0});
    dos::ShowCursor();
}

void ClearToEndOfLine() {
    dos::CursorPlace place = BeginOutput();
    dos::FillCells(IndexOf(place), static_cast<uint16_t>(kPcScreenColumns - place.column), CellOf(kBlank));
}

void MoveCursor(uint8_t column, uint8_t row) {
    if (!IsOnScreen(CellPlace{column, row}, kPcScreenColumns, dos::ScreenRows())) return;
    dos::PlaceCursor(dos::CursorPlace{static_cast<uint8_t>(column - 1), static_cast<uint8_t>(row - 1)});
}

uint8_t CursorColumn() { return static_cast<uint8_t>(dos::ReadCursor().column + 1); }

uint8_t CursorRow() { return static_cast<uint8_t>(dos::ReadCursor().row + 1); }

uint8_t ScreenColumns() { return kPcScreenColumns; }

}  // namespace platform
