// What the console offers the files and programs: the terminal handed to a child
// program and back and restored on the way out, and the console standing in for DOS
// standard input and output.
#pragma once

#include <cstddef>

namespace host {

bool ConsoleStarted();
// Before a child runs: the terminal as the interpreter found it, Ctrl+C to the child.
void ReleaseTerminalForChild();
// After: the console takes the terminal back and re-reads the cursor position.
void ReclaimTerminalAfterChild();
// Standard output and CON while the console runs: written at the cursor as DOS writes
// them, each glyph in its cell's colour (Ctrl+Z is a glyph too).
void WriteToConsole(const char* bytes, size_t count);
// Standard input and CON while the console runs: one key, or -1 at the end of input.
int ReadConsoleByte();

// On every way out: the terminal's mode as found, colours reset, cursor visible. Safe
// to call more than once and when no terminal was taken.
void RestoreTerminal();

}  // namespace host
