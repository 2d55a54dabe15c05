// A program for SETUPGO to start in place of its installer, for the memory SETUPGO
// holds: it writes to MEMORY.DAT three 16-bit words (paragraphs): the largest block DOS
// could give, the memory block of the program that started it and that program's
// environment block (from their memory control blocks, the paragraph before each), and
// the starter's whole block to PARENT.DAT, whose stack shows how deep it went when PAINT
// ran before it.
// With the tail "PAINT" it only fills its free stack with a pattern and ends: DOS does
// not clear memory, so the next program loaded at its place finds the pattern in its
// own stack where it has not written.
#include <cstdint>

#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "tests/dos/far_file.h"

extern "C" {
extern uint16_t trelPspSegment;
extern char __bss_end[];
}

namespace {

constexpr uint16_t kParentPspOffset = 0x16;
constexpr uint16_t kEnvironmentOffset = 0x2c;
constexpr uint16_t kBlockSizeOffset = 3;  // in the memory control block
constexpr uint16_t kTailOffset = 0x80;
constexpr char kStackPattern = '\xa5';
constexpr uint16_t kOwnFramesRoom = 256;

uint16_t FarWord(uint16_t segment, uint16_t offset) {
    uint16_t word = 0;
    dos::CopyFromFar(dos::LinearAddress(segment) + offset, &word, sizeof word);
    return word;
}

uint16_t BlockSize(uint16_t segment) { return FarWord(static_cast<uint16_t>(segment - 1), kBlockSizeOffset); }

uint16_t DataSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

bool TailIsPaint() {
    char tail[7];
    dos::CopyFromFar(dos::LinearAddress(trelPspSegment) + kTailOffset, tail, sizeof tail);
    return tail[0] == 6 && tail[1] == ' ' && tail[2] == 'P' && tail[3] == 'A' && tail[4] == 'I' &&
           tail[5] == 'N' && tail[6] == 'T';
}

// From the end of .bss to a little below the stack pointer.
void PaintFreeStack() {
    uint16_t stackPointer;
    asm volatile("movw %%sp, %0" : "=r"(stackPointer));
    volatile char* end = reinterpret_cast<volatile char*>(stackPointer - kOwnFramesRoom);
    for (volatile char* byte = __bss_end; byte < end; ++byte) *byte = kStackPattern;
}

}  // namespace

int main(int, char**) {
    if (TailIsPaint()) {
        PaintFreeStack();
        return 0;
    }
    uint16_t parent = FarWord(trelPspSegment, kParentPspOffset);
    uint16_t figures[3] = {dos::LargestDosBlock(), BlockSize(parent),
                           BlockSize(FarWord(parent, kEnvironmentOffset))};
    WriteFarFile("MEMORY.DAT", DataSegment(), static_cast<uint16_t>(reinterpret_cast<uintptr_t>(figures)),
                 sizeof figures);
    WriteFarFile("PARENT.DAT", parent, 0, static_cast<uint16_t>(figures[1] * 16));
    return 0;
}
