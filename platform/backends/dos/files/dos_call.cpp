#include "platform/backends/dos/files/dos_call.h"

#include "platform/backends/dos/files/dos_names.h"
#include "platform/portable/io_results.h"

namespace dos {

bool CallDos(Registers& registers) {
    bool failed = false;
    asm volatile("int $0x21"
                 : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx), "+d"(registers.dx),
                   "=@ccc"(failed)
                 :
                 : "memory");
    return !failed;
}

namespace {

// Make, remove or enter a directory, or create a file.
bool NamesDirectoryOrNewEntry(uint16_t function) {
    uint8_t service = static_cast<uint8_t>(function >> 8);
    return service >= 0x39 && service <= 0x3c;
}

}  // namespace

bool CallDosOnName(Registers& registers, TextView name) {
    uint16_t refusal = RefusalOfName(name, NamesDirectoryOrNewEntry(registers.ax));
    AsciizName asciiz;
    if (refusal != 0 || !MakeAsciizName(name, asciiz)) {
        registers.ax = refusal;
        return false;
    }
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(asciiz.characters));
    return CallDos(registers);
}

platform::IOResult CallDosWithName(Registers& registers, TextView name) {
    bool succeeded = CallDosOnName(registers, name);
    return DosResult(succeeded, registers.ax);
}

// DOS's error numbers are the contract's own (16 for the current directory removed
// too), so they pass unchanged.
platform::IOResult DosResult(bool succeeded, uint16_t errorNumber) {
    if (succeeded) return {platform::kNoError};
    return platform::RecordIOResult(errorNumber);
}

}  // namespace dos
