/*
 * Keeps the process's one console and carries a break from a signal handler to ordinary code.
 * Marking sets a flag, then writes a byte to a pipe that key waits poll beside standard input.
 * ActOnBreak later does what a handler must not, such as emptying the key queue.
 */
#include "platform/backends/host/console/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/api/program.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/program/program_end.h"
#include "platform/portable/console_constants.h"

namespace host {

namespace {

volatile sig_atomic_t breakMarked = 0;
volatile sig_atomic_t endingSignal = 0;
// Written by a break, a request to end or a notice, so that a wait for keys that began
// just before the signal still returns.
int wakePipe[2] = {-1, -1};

}  // namespace

void WakeKeyWaits() {
    if (wakePipe[1] < 0) return;
    // A handler can run between a failed call and its check of errno, so the write must leave
    // errno unchanged.
    int savedError = errno;
    char byte = 1;
    ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    (void)ignored;
    errno = savedError;
}

void OpenBreakWake() {
    if (wakePipe[0] >= 0) return;
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
}

int BreakWakeDescriptor() { return wakePipe[0]; }

void TakeBreakWake() {
    char bytes[16];
    // Reads until the non-blocking pipe is empty: 20 wakes take reads of 16 and 4, then one that
    // fails.
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

ConsoleSession& Console() {
    static ConsoleSession session;
    // Operations before any start still find a screen.
    if (session.grid.Columns() == 0)
        session.grid.Reset(platform::kPcScreenColumns, platform::kPcScreenRows, platform::kLightGreyOnBlack);
    return session;
}

void MarkBreak() {
    breakMarked = 1;
    WakeKeyWaits();
}

bool MarkEndingSignal(int signalNumber) {
    if (endingSignal != 0) return false;
    endingSignal = signalNumber;
    breakMarked = 1;
    WakeKeyWaits();
    return true;
}

bool BreakMarked() { return breakMarked != 0; }

void ClearBreak() { breakMarked = 0; }

void ActOnBreak() {
    if (!breakMarked) return;
    breakMarked = 0;
    if (endingSignal != 0) EndThroughSignal(endingSignal);
    ConsoleSession& console = Console();
    console.keys.clear();
    // Decoded keys sit in the session and undecoded bytes in the backend, so both are emptied.
    if (console.backend) console.backend->DiscardTypeAhead();
    console.grid.Write("^C", 2);
    console.grid.Write(platform::kLineEnd, sizeof platform::kLineEnd);
    platform::ExitProgram(255);
}

}  // namespace host
