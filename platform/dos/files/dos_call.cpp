#include "platform/dos/files/dos_call.h"

#include "platform/dos/files/dos_names.h"
#include "platform/portable/io_results.h"

namespace platform::dos {

bool CallDos(Registers& registers) {
    bool failed = false;
    asm volatile("int $0x21"
                 : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx), "+d"(registers.dx),
                   "=@ccc"(failed)
                 :
                 : "memory");
    return !failed;
}

IOResult CallDosWithName(Registers& registers, TextView name) {
    AsciizName asciiz;
    if (!MakeAsciizName(name, asciiz)) return DosResult(false, kPathNotFound);
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(asciiz.characters));
    bool succeeded = CallDos(registers);
    return DosResult(succeeded, registers.ax);
}

// DOS's numbers are the contract's own for files; "current directory" (16) is a
// removal refused and "file exists" (80) a creation refused, both access denied.
IOResult DosResult(bool succeeded, uint16_t errorNumber) {
    if (succeeded) return {kNoError};
    if (errorNumber == 16 || errorNumber == 80) errorNumber = kAccessDenied;
    return RecordIOResult(errorNumber);
}

}  // namespace platform::dos
