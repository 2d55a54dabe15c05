// The console's hold on the process's terminal: its modes and signals, and the resizes
// the signals report.
#pragma once

namespace host {

// Set by SIGWINCH; taken by the backend, which resizes the grid and repaints.
bool TakeResizeNotice();

}  // namespace host
