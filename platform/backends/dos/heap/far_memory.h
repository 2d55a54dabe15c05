// Bytes to and from DOS memory outside the data segment: a linear address of the
// arena becomes a segment:offset pair, and copies move at most 32 KiB per step.
#pragma once

#include <cstdint>

namespace dos {

// CX bytes from DS:SI to ES:DI two at a time, the odd one last: a REP string
// instruction's cost is by its iterations.
#define DOS_COPY_BY_WORDS "shrw $1, %%cx\n\trep movsw\n\tadcw %%cx, %%cx\n\trep movsb"

// One step of the copies below, at most 32 KiB so that the offset (0 to 15) and the
// count stay in one segment: inline, for the few bytes of a search's entry, where a
// loop's setup would cost more than the copy.
inline void CopyStepToFar(uint32_t target, const void* bytes, uint16_t count) {
    auto si = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes)), di = static_cast<uint16_t>(target & 15);
    asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\t" DOS_COPY_BY_WORDS "\n\tpopw %%es"
                 : "+S"(si), "+D"(di), "+c"(count)
                 : [segment] "r"(static_cast<uint16_t>(target >> 4))
                 : "memory");
}
inline void CopyStepFromFar(uint32_t source, void* bytes, uint16_t count) {
    auto si = static_cast<uint16_t>(source & 15), di = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
    asm volatile("pushw %%ds\n\tmovw %w[segment], %%ds\n\t" DOS_COPY_BY_WORDS "\n\tpopw %%ds"
                 : "+S"(si), "+D"(di), "+c"(count)
                 : [segment] "r"(static_cast<uint16_t>(source >> 4))
                 : "memory");
}

// `count` bytes from the data segment to the far linear address `target`.
void CopyToFar(uint32_t target, const void* bytes, uint32_t count);
// `count` bytes from the far linear address `source` into the data segment.
void CopyFromFar(uint32_t source, void* bytes, uint32_t count);
// `count` bytes between two far linear addresses whose ranges do not overlap.
void CopyFarToFar(uint32_t target, uint32_t source, uint32_t count);

}  // namespace dos
