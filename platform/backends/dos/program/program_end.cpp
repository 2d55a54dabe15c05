// The end of a DOS program: the clean-up once, the break vectors given back (DOS does
// not restore INT 1Bh), then INT 21h AH=4Ch with the code.
#include "platform/api/program.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/program/console_hooks.h"
#include "platform/portable/text_bytes.h"

const dos::ConsoleHooks* dos::startedConsole = nullptr;

namespace platform {

namespace {

CleanUp cleanUp = nullptr;

// Cleared before it runs, so a clean-up that ends the program is not run again.
void RunCleanUpOnce() {
    CleanUp routine = cleanUp;
    cleanUp = nullptr;
    if (routine != nullptr) routine();
}

}  // namespace

void SetCleanUp(CleanUp routine) { cleanUp = routine; }

void ExitProgram(uint8_t code) {
    RunCleanUpOnce();
    if (dos::startedConsole != nullptr) dos::startedConsole->handOver();
    dos::Registers registers(static_cast<uint16_t>(0x4c00 | code));
    (void)dos::CallDos(registers);
    __builtin_unreachable();
}

}  // namespace platform

// The entry's way out after main returns: a program that returns from main must give
// back INT 1Bh too, or the vector leads into freed memory.
extern "C" [[noreturn]] __attribute__((regparm(0))) void trel_end_program(int code) {
    platform::ExitProgram(static_cast<uint8_t>(code));
}

namespace platform {

void ShowFatalErrorLine(TextView line) {
    if (dos::startedConsole == nullptr) {
        WriteStandardOutputLine(line);
        return;
    }
    dos::startedConsole->showLine(line);
}

}  // namespace platform
