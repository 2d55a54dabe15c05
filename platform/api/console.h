// The PC text console: colours, text output at the cursor, cursor moves, keys and the
// line editor. Coordinates are 1-based; colours are 0 to 15.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace platform {

enum Colour : uint8_t {
    kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
    kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
    kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15,
};

// Key codes the commands compare against.
enum Key : uint8_t {
    kKeyCtrlA = 1, kKeyCtrlD = 4, kKeyCtrlF = 6, kKeyBackspace = 8, kKeyEnter = 13,
    kKeyCtrlS = 19, kKeyCtrlZ = 26, kKeyEscape = 27, kKeyExtended = 0,
};

// Takes over the screen without clearing it; the colour is the one under the cursor.
void StartConsole();

// Foreground only.
void SetTextColour(uint8_t colour);
// Background `colour` mod 8; the foreground is kept.
void SetBackgroundColour(uint8_t colour);

// Writes at the cursor in the current colour. Carriage return, line feed, backspace
// and bell act as controls; every other byte is shown as its glyph. The last column
// wraps and the last row scrolls.
void WriteText(TextView text);
// Right-aligned in a field of `width` characters, blanks on the left; a longer text
// is written whole.
void WriteText(TextView text, uint8_t width);
void WriteCharacter(char character);
// Carriage return and line feed.
void EndLine();

// Blanks in the current colours; the cursor goes to column 1, row 1.
void ClearScreen();
// From the cursor to the end of its row, in the current colours.
void ClearToEndOfLine();
// A position off the screen is ignored.
void MoveCursor(uint8_t column, uint8_t row);
uint8_t CursorColumn();
uint8_t CursorRow();
// Columns of a screen row: 80 on the PC, the terminal's width on a host.
uint8_t ScreenColumns();

// Waits for a key and echoes nothing. An extended key gives 0, then its scan code.
uint8_t GetKey();
// True when a key, or the second code of an extended key, is waiting.
bool KeyWaiting();

// One edited line of at most 126 characters, stored into `line` (cut at its
// capacity). Enter ends it and echoes a line end.
void ReadLine(ShortTextBase& line);

}  // namespace platform
