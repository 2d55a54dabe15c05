#include "platform/backends/dos/program/critical_error.h"

#include <cstdint>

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
    asm volatile(
        "pushw %%ds\n\t"
        "pushw %%cs\n\t"
        "popw %%ds\n\t"
        "movw $trel_critical_error, %%dx\n\t"
        "movw $0x2524, %%ax\n\t"
        "int $0x21\n\t"
        "popw %%ds"
        :
        :
        : "ax", "dx", "cc", "memory");
}

}  // namespace dos
