#include "platform/backends/dos/program/critical_error.h"

#include <cstdint>

#include "platform/backends/dos/files/dos_call.h"

extern "C" void trel_critical_error();

// The handler must be asm: DOS calls it as an interrupt and it returns with IRET.
// AL = 3: Fail (DOS 3.1 and later).
asm(R"(
    .section .text.critical_error,"ax",@progbits
    .code16
trel_critical_error:
    movb $3, %al
    iret
    .code16gcc
    .text
)");

namespace dos {

// INT 21h AX=2524h takes the handler at DS:DX, which is in the code segment.
void AnswerCriticalErrorsWithFail() {
    Registers registers(0x2524);
    registers.ds = CodeSegment();
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&trel_critical_error));
    (void)CallDos(registers);
}

}  // namespace dos
