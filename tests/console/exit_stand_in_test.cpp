// Weak stand-ins for the process exit until the DOS services provide it; the real
// definitions win whenever they are linked.
#include <cstdlib>

#include "platform/dos.h"
#include "platform/host/terminal_handoff.h"
#include "platform/host/test_hooks.h"

namespace {
host::ExitHandler exitHandler = nullptr;
}

namespace host {
__attribute__((weak)) void SetExitHandler(ExitHandler handler) { exitHandler = handler; }
}  // namespace host

namespace platform {
__attribute__((weak)) void ExitProgram(uint8_t code) {
    host::RestoreTerminal();
    if (exitHandler) exitHandler(code);
    std::exit(code);
}
}  // namespace platform
