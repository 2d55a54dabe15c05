// The handlers run with any DS, so they reach the flag through the data segment kept in
// a code-segment word. INT 23h returns with IRET, so DOS goes on with its call.
#include "platform/backends/dos/console/break_vectors.h"

#include <cstdint>

#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/backends/dos/console/bios_keys.h"
#include "platform/backends/dos/files/dos_call.h"

extern "C" {
volatile uint8_t trelBreakRaised;
void trel_break_handler();
}

asm(R"(
    .section .text.break_handler,"ax",@progbits
    .code16
trel_break_data_segment: .word 0
    .globl trel_break_handler
trel_break_handler:
    pushw %ds
    movw %cs:trel_break_data_segment, %ds
    movb $1, trelBreakRaised
    popw %ds
    iret
    .code16gcc
    .text
)");

namespace dos {
namespace {

constexpr uint8_t kBreakVector = 0x1b;
constexpr uint8_t kControlCVector = 0x23;

struct FarVector {
    uint16_t offset;
    uint16_t segment;
};

// The vectors found at the first catch: a child program may end leaving INT 1Bh
// leading into its freed memory, which must not be taken for ours to give back.
FarVector savedBreak;
FarVector savedControlC;
bool saved = false;
bool caught = false;

// INT 21h AH=35h gives the vector in ES:BX, AH=25h takes it at DS:DX.
FarVector ReadVector(uint8_t number) {
    Registers registers(static_cast<uint16_t>(0x3500 | number));
    (void)CallDos(registers);
    return FarVector{registers.bx, registers.es};
}

void WriteVector(uint8_t number, FarVector vector) {
    Registers registers(static_cast<uint16_t>(0x2500 | number));
    registers.ds = vector.segment;
    registers.dx = vector.offset;
    (void)CallDos(registers);
}

FarVector OurHandler() {
    return FarVector{static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&trel_break_handler)), CodeSegment()};
}

void KeepDataSegmentForHandler() {
    asm volatile("movw %%ds, %%ax\n\tmovw %%ax, %%cs:trel_break_data_segment" : : : "eax", "memory");
}

void DropTypeAhead() {
    while (BiosKeyWaiting()) BiosReadKey();
}

}  // namespace

void CatchBreak() {
    if (caught) return;
    KeepDataSegmentForHandler();
    if (!saved) {
        savedBreak = ReadVector(kBreakVector);
        savedControlC = ReadVector(kControlCVector);
        saved = true;
    }
    FarVector handler = OurHandler();
    WriteVector(kBreakVector, handler);
    WriteVector(kControlCVector, handler);
    caught = true;
}

bool ReleaseBreak() {
    if (!caught) return false;
    WriteVector(kBreakVector, savedBreak);
    WriteVector(kControlCVector, savedControlC);
    caught = false;
    return true;
}

bool BreakVectorsLeadHere() {
    FarVector handler = OurHandler();
    const uint8_t numbers[] = {kBreakVector, kControlCVector};
    for (uint8_t number : numbers) {
        FarVector vector = ReadVector(number);
        if (vector.offset == handler.offset && vector.segment == handler.segment) return true;
    }
    return false;
}

bool BreakRaised() { return trelBreakRaised != 0; }

void ActOnBreak() {
    if (!BreakRaised()) return;
    trelBreakRaised = 0;
    DropTypeAhead();
    platform::WriteText("^C");
    platform::EndLine();
    platform::ExitProgram(255);
}

}  // namespace dos
