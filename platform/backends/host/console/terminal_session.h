// The console's hold on the process's terminal: its modes and signals, and the resizes
// the signals report.
#pragma once

namespace host {

struct ConsoleSession;

// Takes the terminal for the console: its size, raw mode, the signals, the cursor's
// place, and gives it back at the process's end.
void StartTerminalConsole(ConsoleSession& console);

// Set by SIGWINCH; taken by the backend, which resizes the grid and repaints.
bool TakeResizeNotice();

}  // namespace host
