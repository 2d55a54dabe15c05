/*
 * Keeps the one console session, and two flags that let a signal be noted now and acted on later.
 * The Mark functions only store a request; ActOnBreak carries it out, through the recorded signal
 * if there is one, otherwise with exit code 255.
 */
#include "platform/host/console/session.h"

#include <csignal>

#include "platform/dos.h"
#include "platform/host/console/terminal_handoff.h"
#include "platform/host/programs/program_end.h"

namespace host {

namespace {

constexpr uint8_t kDefaultColumns = 80;
constexpr uint8_t kDefaultRows = 25;
constexpr uint8_t kLightGreyOnBlack = 7;

volatile sig_atomic_t breakMarked = 0;
volatile sig_atomic_t endingSignal = 0;

}  // namespace

ConsoleSession& Console() {
    static ConsoleSession session;
    // Operations before any start still find a screen.
    if (session.grid.Columns() == 0) session.grid.Reset(kDefaultColumns, kDefaultRows, kLightGreyOnBlack);
    return session;
}

void MarkBreak() { breakMarked = 1; }

bool MarkEndingSignal(int signalNumber) {
    // The first ending signal wins: a SIGHUP after SIGTERM gets false and changes nothing.
    if (endingSignal != 0) return false;
    endingSignal = signalNumber;
    // Without this, ActOnBreak would return at its first test.
    breakMarked = 1;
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
    if (console.backend) console.backend->DiscardTypeAhead();
    for (char character : {'^', 'C', '\r', '\n'}) console.grid.Put(static_cast<uint8_t>(character));
    platform::ExitProgram(255);
}

}  // namespace host
