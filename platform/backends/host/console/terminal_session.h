// The console's hold on the process's terminal: taking it for the console, and what
// the signal handlers need of it (only calls that are safe inside a signal handler).
#pragma once

namespace host {

struct ConsoleSession;

// Takes the terminal for the console: its size, raw mode, the signals, the cursor's
// place, and gives it back at the process's end.
void StartTerminalConsole(ConsoleSession& console);

// The terminal as found: its mode, colours reset, cursor visible; nothing while a
// child program has it or the console never took it.
void GiveTerminalBackAtOnce();
// After a stop: the console's mode again, when the console held the terminal before.
// False when it did not, so nothing is to be drawn again.
bool RetakeTerminalAfterStop();

}  // namespace host
