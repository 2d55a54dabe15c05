// Created (or emptied) with AH=3Ch, written with AH=40h from DS switched to `segment`,
// closed; a failed create writes nothing.
#include "tests/dos/far_file.h"

void WriteFarFile(const char* name, uint16_t segment, uint16_t offset, uint16_t count) {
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
