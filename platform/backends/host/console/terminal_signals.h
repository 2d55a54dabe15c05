// The signals the console answers while it holds the terminal: Ctrl+Break, resizes,
// requests to end, crashes, stops and continues; and the notices they leave for the
// backend.
#pragma once

namespace host {

void InstallTerminalSignals();
// Set by SIGWINCH; taken by the backend, which resizes the grid and repaints.
bool TakeResizeNotice();
// Set when the program goes on after a stop; taken by the backend, which draws the
// whole grid again.
bool TakeRepaintNotice();

}  // namespace host
