// Between the host console and the host DOS services: the terminal handed to a child
// program and back, and the console standing in for DOS standard input and output.
#pragma once

#include <cstddef>

namespace host {

bool ConsoleStarted();
// Before a child runs: the terminal as the interpreter found it, Ctrl+C to the child.
void ReleaseTerminalForChild();
// After: the console takes the terminal back and re-reads the cursor position.
void ReclaimTerminalAfterChild();
// Standard output and CON while the console runs: written at the cursor.
void WriteToConsole(const char* bytes, size_t count);
// Standard input and CON while the console runs: one key, or -1 at the end of input.
int ReadConsoleByte();

}  // namespace host

namespace host {

// On every way out: the terminal's mode as found, colours reset, cursor visible. Safe
// to call more than once and when no terminal was taken.
void RestoreTerminal();

// A request to end from outside (SIGTERM, SIGHUP), acted on where Ctrl+Break is: the
// clean-up, the files and the terminal as on every way out, then the signal takes its
// ordinary course.
[[noreturn]] void EndThroughSignal(int signalNumber);
// A write of the console's output was refused (a full device, not a reader gone away):
// the program ends through FatalIOError 101, reported on standard error. Ignored while
// the program already ends through a signal.
void ConsoleWriteFailed();

}  // namespace host
