// The INT 21h hook runs with any DS (the backend's far copies switch it), so it reaches
// our data through the data segment kept in a code-segment word, as the old vector is.
// Its end path gives the stack to __builtin_longjmp, which drops the interrupt's frame.
#include "tests/contract/dos/program_ends.h"

#include "platform/api/console.h"
#include "tests/contract/backend_seam.h"

extern "C" {
// Goes up for each AH=4Bh call whatever AL asks for, and before DOS has tried it, so a start that
// fails counts too.
volatile uint16_t contractExecCount;
volatile uint8_t contractEndCode;
void contract_int21();
[[noreturn]] __attribute__((regparm(0), used)) void contract_resume();
}

// The 4Bh path puts DS back and jumps to the old handler with the caller's interrupt frame
// untouched, so that handler returns straight to the caller with its own flags. The 4Ch path never
// goes back, so it saves nothing: it loads DS and ES for the C++ code and turns interrupts on
// again, which INT had turned off.
asm(R"(
    .section .text.contract_int21,"ax",@progbits
    .code16
contract_old21: .word 0, 0
contract_data_segment: .word 0
    .globl contract_int21
contract_int21:
    cmpb $0x4b, %ah
    jne 1f
    pushw %ds
    movw %cs:contract_data_segment, %ds
    incw contractExecCount
    popw %ds
    jmp 2f
1:  cmpb $0x4c, %ah
    jne 2f
    movw %cs:contract_data_segment, %ds
    movw %cs:contract_data_segment, %es
    movb %al, contractEndCode
    sti
    jmp contract_resume
2:  ljmp *%cs:contract_old21
    .code16gcc
    .text
)");

namespace contract::dos {
namespace {

void* jumpBuffer[5];
// True only while EndCodeOfCall runs its action, when jumpBuffer holds a live frame to jump to.
volatile bool catching = false;
UnexpectedEnd unexpectedEnd = nullptr;
bool watching = false;

uint16_t CodeSegment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

// AX=2521h takes the new vector in DS:DX, so DS is switched for that one call and restored before
// compiled code touches data again.
void WriteVector(uint16_t segment, uint16_t offset) {
    asm volatile("pushw %%ds\n\tmovw %w1, %%ds\n\tint $0x21\n\tpopw %%ds"
                 :
                 : "a"(static_cast<uint16_t>(0x2521)), "r"(segment), "d"(offset)
                 : "memory");
}

}  // namespace

// A second hooking would save contract_int21 as its own old vector and chain to itself forever;
// `watching` prevents that.
void WatchEnds() {
    if (watching) return;
    uint16_t offset;
    uint16_t segment;
    asm volatile("pushw %%es\n\tint $0x21\n\tmovw %%es, %w1\n\tpopw %%es"
                 : "=b"(offset), "=d"(segment)
                 : "a"(static_cast<uint16_t>(0x3521)));
    // Stored before the vector changes, since the hook reads these words from its first call on.
    asm volatile(
        "movw %w0, %%cs:contract_old21\n\t"
        "movw %w1, %%cs:contract_old21+2\n\t"
        "movw %%ds, %%ax\n\t"
        "movw %%ax, %%cs:contract_data_segment"
        :
        : "r"(offset), "r"(segment)
        : "eax", "memory");
    WriteVector(CodeSegment(), static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&contract_int21)));
    watching = true;
}

void UnwatchEnds() {
    if (!watching) return;
    uint16_t offset;
    uint16_t segment;
    asm volatile("movw %%cs:contract_old21, %w0\n\tmovw %%cs:contract_old21+2, %w1" : "=r"(offset), "=r"(segment));
    WriteVector(segment, offset);
    watching = false;
}

void SetUnexpectedEnd(UnexpectedEnd report) { unexpectedEnd = report; }

uint32_t TakeExecCount() {
    uint32_t count = contractExecCount;
    contractExecCount = 0;
    return count;
}

}  // namespace contract::dos

namespace dos = contract::dos;

extern "C" void contract_resume() {
    // Cleared before the jump, so a later end outside an action counts as unexpected.
    if (dos::catching) {
        dos::catching = false;
        __builtin_longjmp(dos::jumpBuffer, 1);
    }
    uint8_t code = contractEndCode;
    if (dos::unexpectedEnd != nullptr) dos::unexpectedEnd(code);
    // Unhooked first, or the 4Ch call below would land here again. Code 0 ends as 1, code 3 stays
    // 3.
    dos::UnwatchEnds();
    asm volatile("int $0x21" : : "a"(static_cast<uint16_t>(0x4c00 | (code == 0 ? 1 : code))));
    __builtin_unreachable();
}

namespace contract {

// The end handed the break vectors back: the console takes them again.
int EndCodeOfCall(void (*action)(void* context), void* context) {
    if (__builtin_setjmp(dos::jumpBuffer) == 0) {
        dos::catching = true;
        action(context);
        dos::catching = false;
        // No end code can be -1, as those are 0 to 255: the action simply returned.
        return -1;
    }
    platform::StartConsole();
    return contractEndCode;
}

}  // namespace contract
