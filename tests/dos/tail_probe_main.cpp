// A program for SETUPGO to start: it writes its command tail, as DOS passed it (the
// length byte, the characters, the carriage return), to TAIL.TXT in the current folder.
#include <cstdint>

extern "C" uint16_t trelPspSegment;

int main(int, char**) {
    static const char kFileName[] = "TAIL.TXT";
    asm volatile(
        "movw $0x3c00, %%ax\n\t"
        "xorw %%cx, %%cx\n\t"
        "int $0x21\n\t"
        "jc 1f\n\t"
        "movw %%ax, %%bx\n\t"
        "pushw %%ds\n\t"
        "movw %%si, %%ds\n\t"
        "movb 0x80, %%cl\n\t"
        "xorb %%ch, %%ch\n\t"
        "addw $2, %%cx\n\t"
        "movw $0x80, %%dx\n\t"
        "movb $0x40, %%ah\n\t"
        "int $0x21\n\t"
        "popw %%ds\n\t"
        "movb $0x3e, %%ah\n\t"
        "int $0x21\n"
        "1:"
        :
        : "d"(kFileName), "S"(trelPspSegment)
        : "eax", "ebx", "ecx", "cc", "memory");
    return 0;
}
