// A program for SETUPGO to start: it writes its command tail, as DOS passed it (the
// length byte, the characters, the carriage return), to TAIL.TXT in the current folder,
// and to MEMORY.DAT three 16-bit words (paragraphs): the largest block DOS could give,
// the memory block of the program that started it and that program's environment block
// (from their memory control blocks, the paragraph before each), so that what the
// starter holds while it runs can be checked.
#include <cstdint>

#include "platform/dos/memory/dos_blocks.h"
#include "platform/dos/memory/far_memory.h"

extern "C" uint16_t trelPspSegment;

namespace {

constexpr uint16_t kParentPspOffset = 0x16;
constexpr uint16_t kEnvironmentOffset = 0x2c;
constexpr uint16_t kBlockSizeOffset = 3;  // in the memory control block

uint16_t FarWord(uint16_t segment, uint16_t offset) {
    uint16_t word = 0;
    platform::dos::CopyFromFar(platform::dos::LinearAddress(segment) + offset, &word, sizeof word);
    return word;
}

uint16_t BlockSize(uint16_t segment) { return FarWord(static_cast<uint16_t>(segment - 1), kBlockSizeOffset); }

void WriteFile(const char* name, uint16_t segment, uint16_t offset, uint16_t count) {
    asm volatile(
        "movw $0x3c00, %%ax\n\t"
        "pushw %%cx\n\t"
        "xorw %%cx, %%cx\n\t"
        "int $0x21\n\t"
        "popw %%cx\n\t"
        "jc 1f\n\t"
        "movw %%ax, %%bx\n\t"
        "pushw %%ds\n\t"
        "movw %%si, %%ds\n\t"
        "movw %%di, %%dx\n\t"
        "movb $0x40, %%ah\n\t"
        "int $0x21\n\t"
        "popw %%ds\n\t"
        "movb $0x3e, %%ah\n\t"
        "int $0x21\n"
        "1:"
        : "+c"(count)
        : "d"(name), "S"(segment), "D"(offset)
        : "eax", "ebx", "cc", "memory");
}

uint16_t DataSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

}  // namespace

int main(int, char**) {
    uint8_t tailLength = static_cast<uint8_t>(FarWord(trelPspSegment, 0x80));
    WriteFile("TAIL.TXT", trelPspSegment, 0x80, static_cast<uint16_t>(tailLength + 2));
    uint16_t parent = FarWord(trelPspSegment, kParentPspOffset);
    uint16_t figures[3] = {platform::dos::LargestDosBlock(), BlockSize(parent),
                           BlockSize(FarWord(parent, kEnvironmentOffset))};
    WriteFile("MEMORY.DAT", DataSegment(), static_cast<uint16_t>(reinterpret_cast<uintptr_t>(figures)),
              sizeof figures);
    return 0;
}
