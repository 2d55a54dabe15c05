// A program that stays resident, as drivers and mouse programs loaded from the prompt
// do: it shows "resident" and ends with INT 21h AH=31h, keeping its PSP and 1 KiB after
// it (nothing it keeps is ever run: it hooks no vector). With the tail "all" it keeps
// all the memory its block can grow to but 4 KiB, too little for the interpreter to come
// back in, and gives that block and its environment to the program that started it, so
// that DOS frees them when that program ends and the DOSBox can run the next case.
#include "platform/api/program.h"

extern "C" uint16_t trelPspSegment;

namespace {

constexpr uint16_t kKeptParagraphs = 0x50;
constexpr uint16_t kLeftParagraphs = 0x100;
constexpr uint16_t kParentOffset = 0x16;  // in the PSP
constexpr uint16_t kEnvironmentOffset = 0x2c;
constexpr uint16_t kOwnerOffset = 1;  // in a block's header, the paragraph before it

uint16_t FarWord(uint16_t segment, uint16_t offset) {
    uint16_t value;
    asm volatile("movw %1, %%fs\n\tmovw %%fs:(%%bx), %0" : "=r"(value) : "r"(segment), "b"(offset));
    return value;
}

void SetFarWord(uint16_t segment, uint16_t offset, uint16_t value) {
    asm volatile("movw %0, %%fs\n\tmovw %1, %%fs:(%%bx)" : : "r"(segment), "r"(value), "b"(offset) : "memory");
}

// INT 21h AH=4Ah on our block; BX as DOS leaves it (the most it can grow to when it
// fails).
uint16_t Resize(uint16_t paragraphs) {
    uint16_t function = 0x4a00;
    asm volatile("pushw %%es\n\tmovw %2, %%es\n\tint $0x21\n\tpopw %%es"
                 : "+a"(function), "+b"(paragraphs)
                 : "r"(trelPspSegment)
                 : "cc", "memory");
    return paragraphs;
}

void GiveToParent(uint16_t block) {
    SetFarWord(static_cast<uint16_t>(block - 1), kOwnerOffset, FarWord(trelPspSegment, kParentOffset));
}

// The paragraphs kept: AH=31h, asked for the size the block already has, leaves its
// owner as it is (DOSBox sets it to the program's own at any other size).
uint16_t KeepAllButLittle() {
    uint16_t most = Resize(0xffff);
    if (most <= kLeftParagraphs + kKeptParagraphs) return kKeptParagraphs;
    uint16_t kept = static_cast<uint16_t>(most - kLeftParagraphs);
    (void)Resize(kept);
    GiveToParent(trelPspSegment);
    GiveToParent(FarWord(trelPspSegment, kEnvironmentOffset));
    return kept;
}

}  // namespace

int main(int, char**) {
    uint16_t kept = platform::ProgramParameter(1) == TextView("all") ? KeepAllButLittle() : kKeptParagraphs;
    platform::WriteStandardOutputLine("resident");
    asm volatile("int $0x21" : : "a"(0x3100), "d"(kept) : "memory");
    return 0;
}
