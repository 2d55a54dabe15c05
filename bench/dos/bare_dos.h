// The floor programs' few INT 21h calls and video writes, made directly, so that their
// times hold nothing but what any DOS program doing the same work pays.
#pragma once

#include <cstdint>

namespace floor_dos {

// AX after INT 21h with AX, BX, CX, DX as given (DS = ES = the data segment); `carry`
// tells whether DOS set the carry flag.
inline uint16_t Call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx, bool& carry) {
    uint8_t failed;
    asm volatile("int $0x21\n\tsetc %1" : "+a"(ax), "=qm"(failed), "+b"(bx), "+c"(cx), "+d"(dx) : : "memory", "cc");
    carry = failed != 0;
    return ax;
}

inline uint16_t Address(const void* pointer) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(pointer)); }

// A cell at `index` of the colour text screen.
inline void PutCell(uint16_t index, uint16_t cell) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%w2)"
                 :
                 : "r"(static_cast<uint16_t>(0xb800)), "r"(cell), "b"(static_cast<uint16_t>(index * 2))
                 : "memory");
}

// The program's parameter `index` (1 on) as a NUL-terminated name in `name`.
bool Parameter(uint8_t index, char (&name)[128]);

}  // namespace floor_dos
