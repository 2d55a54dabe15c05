// The BIOS's data area (segment 40h), where it keeps the mode's rows, the cursor and
// the clock's ticks: words read and written inline at a fixed offset each, as the
// console asks for them several times a call.
#pragma once

#include <cstdint>

namespace dos {

constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kLastRowOffset = 0x84;    // rows less one, kept by EGA and later BIOSes
constexpr uint16_t kCursorOffset = 0x50;     // page 0's column, then its row
constexpr uint16_t kTickCountOffset = 0x6c;  // the clock's ticks, low word first

// Far accesses go through FS, which the compiled code never uses, so DS and ES stay
// the data segment as the compiler assumes.
template <uint16_t kOffset>
[[gnu::always_inline]] inline uint16_t ReadBiosData() {
    uint16_t value;
    asm volatile("movw %[segment], %w0\n\tmovw %w0, %%fs\n\tmovw %%fs:%c[offset], %w0"
                 : "=r"(value)
                 : [segment] "i"(kBiosDataSegment), [offset] "i"(kOffset));
    return value;
}

template <uint16_t kOffset>
[[gnu::always_inline]] inline void WriteBiosData(uint16_t value) {
    uint16_t segment;
    asm volatile("movw %[segment], %w0\n\tmovw %w0, %%fs\n\tmovw %w[value], %%fs:%c[offset]"
                 : "=&r"(segment)
                 : [segment] "i"(kBiosDataSegment), [offset] "i"(kOffset), [value] "r"(value)
                 : "memory");
}

}  // namespace dos
