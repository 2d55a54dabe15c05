// Taking over the process's terminal for the console, handing it to child programs
// and giving it back on every way out.
#include "platform/console.h"
#include "platform/host/console_session.h"
#include "platform/host/terminal_handoff.h"

namespace {

constexpr uint8_t kLightGreyOnBlack = 7;

}  // namespace

namespace platform {

void StartConsole() {
    host::ConsoleSession& console = host::Console();
    if (console.inMemory) return;
    console.grid.Reset(80, 25, kLightGreyOnBlack);
    console.started = true;
}

}  // namespace platform

namespace host {

bool ConsoleStarted() { return Console().started; }

void ReleaseTerminalForChild() {
    ConsoleSession& console = Console();
    if (console.backend) console.backend->Flush();
}

void ReclaimTerminalAfterChild() {}

void RestoreTerminal() {
    ConsoleSession& console = Console();
    if (console.backend) console.backend->Flush();
}

}  // namespace host
