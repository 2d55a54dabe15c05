// The handler runs with any DS, so its count and the vector it chains to live in
// code-segment words. It raises INT 1Bh from inside the tick, as the BIOS does from
// inside the keyboard interrupt.
#include "tests/dos/caserun/break_timer.h"

extern "C" void trel_break_timer_handler();

asm(R"(
    .section .text.break_timer,"ax",@progbits
    .code16
trel_timer_ticks_left: .word 0
trel_timer_chained:    .long 0
    .globl trel_break_timer_handler
trel_break_timer_handler:
    cmpw $0, %cs:trel_timer_ticks_left
    je 1f
    decw %cs:trel_timer_ticks_left
    jnz 1f
    int $0x1b
1:  ljmp *%cs:trel_timer_chained
    .code16gcc
    .text
)");

namespace caserun {
namespace {

constexpr uint8_t kTimerTickVector = 0x1c;
bool armed = false;

void SetTicksLeft(uint16_t ticks) {
    asm volatile("movw %0, %%cs:trel_timer_ticks_left" : : "r"(ticks) : "memory");
}

// INT 21h AH=35h into the chained vector (offset, then segment).
void KeepChainedVector() {
    uint16_t request = 0x3500 | kTimerTickVector;
    asm volatile(
        "pushw %%es\n\t"
        "int $0x21\n\t"
        "movw %%bx, %%cs:trel_timer_chained\n\t"
        "movw %%es, %%cs:trel_timer_chained+2\n\t"
        "popw %%es"
        : "+a"(request)
        :
        : "ebx", "cc", "memory");
}

// INT 21h AH=25h with DS:DX = CS:handler.
void PointTickAtHandler() {
    uint16_t request = 0x2500 | kTimerTickVector;
    asm volatile("pushw %%ds\n\tpushw %%cs\n\tpopw %%ds\n\tint $0x21\n\tpopw %%ds"
                 : "+a"(request)
                 : "d"(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&trel_break_timer_handler)))
                 : "cc", "memory");
}

// INT 21h AH=25h with DS:DX = the chained vector.
void GiveTickBack() {
    uint16_t request = 0x2500 | kTimerTickVector;
    asm volatile(
        "pushw %%ds\n\t"
        "movw %%cs:trel_timer_chained, %%dx\n\t"
        "movw %%cs:trel_timer_chained+2, %%ds\n\t"
        "int $0x21\n\t"
        "popw %%ds"
        : "+a"(request)
        :
        : "edx", "cc", "memory");
}

}  // namespace

void ArmBreakTimer(uint16_t ticks) {
    if (armed) return;
    KeepChainedVector();
    SetTicksLeft(ticks == 0 ? 1 : ticks);
    PointTickAtHandler();
    armed = true;
}

void DisarmBreakTimer() {
    if (!armed) return;
    SetTicksLeft(0);
    GiveTickBack();
    armed = false;
}

}  // namespace caserun
