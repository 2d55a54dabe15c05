// DOS standard input and output: the console while it runs, else the process's own
// streams.
#pragma once

#include <cstddef>

namespace host {

enum class LineEnd { kNone, kHostOrConsole };
// Writes the bytes; kHostOrConsole adds a line end: CR LF on the console, LF on the
// host's standard output.
void WriteStandardOutputText(const char* bytes, size_t count, LineEnd end = LineEnd::kNone);
// One byte of standard input, -1 at its end.
int ReadStandardInputByte();
// The console answers for standard input.
bool StandardInputIsConsole();

}  // namespace host
