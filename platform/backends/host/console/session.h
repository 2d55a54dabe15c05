// The one console of the process: its screen grid, the keys typed ahead, Ctrl+Break
// and, on a real terminal, the backend that renders and reads keys. Without a backend
// the console lives in memory only.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/backends/host/console/screen.h"

namespace host {

// The terminal side of the console.
class ConsoleBackend {
public:
    // One console operation has changed the grid; the backend may draw now or later.
    virtual void AfterOutput() = 0;
    // Draws everything still pending.
    virtual void Flush() = 0;
    // Appends the keys that have arrived; with `wait`, blocks until one arrives or a
    // signal interrupts. False once the input has ended and no key is left.
    virtual bool ReadKeys(std::deque<uint8_t>& keys, bool wait) = 0;
    // Drops keys typed ahead that were not read yet.
    virtual void DiscardTypeAhead() = 0;

protected:
    ~ConsoleBackend() = default;
};

struct ConsoleSession {
    ScreenGrid grid;
    std::deque<uint8_t> keys;
    ConsoleBackend* backend = nullptr;
    bool started = false;
};

ConsoleSession& Console();

// A descriptor that turns readable when a break or a request to end is marked, for
// waits that must not miss a signal coming just before them (-1 before it is opened).
void OpenBreakWake();
int BreakWakeDescriptor();
// Empties it once the wait it ended is over.
void TakeBreakWake();
// Makes a wait for keys return, for a notice left by a signal. Safe inside a signal
// handler.
void WakeKeyWaits();
// Safe inside a signal handler.
void MarkBreak();
bool BreakMarked();
void ClearBreak();
// A request to end from outside, acted on where Ctrl+Break is, so that the program
// ends between two of its steps. False when one is marked already. Safe inside a
// signal handler.
bool MarkEndingSignal(int signalNumber);
// When a request to end was marked: ends the program through that signal. When
// Ctrl+Break was marked: empties the key buffer, writes "^C" and a line end and ends
// the program with exit code 255. Returns otherwise.
void ActOnBreak();

}  // namespace host
