// Keys for the console: the type-ahead queue, filled by the backend on a terminal or
// by the tests in memory. The end of input ends the program as EXIT does.
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/backends/host/console/session.h"
#include "platform/backends/host/console/terminal_handoff.h"

namespace {

// True with a key in the queue; false once the input has ended.
bool WaitForKey() {
    host::ConsoleSession& console = host::Console();
    for (;;) {
        host::ActOnBreak();
        if (!console.keys.empty()) return true;
        if (!console.backend || !console.backend->ReadKeys(console.keys, true)) return false;
    }
}

uint8_t TakeKey() {
    host::ConsoleSession& console = host::Console();
    uint8_t key = console.keys.front();
    console.keys.pop_front();
    return key;
}

}  // namespace

namespace platform {

uint8_t GetKey() {
    if (!WaitForKey()) ExitProgram(0);
    return TakeKey();
}

bool KeyWaiting() {
    host::ActOnBreak();
    host::ConsoleSession& console = host::Console();
    if (!console.keys.empty()) return true;
    if (console.backend) console.backend->ReadKeys(console.keys, false);
    host::ActOnBreak();
    return !console.keys.empty();
}

}  // namespace platform

namespace host {

int ReadConsoleByte() {
    if (!WaitForKey()) return -1;
    return TakeKey();
}

}  // namespace host
