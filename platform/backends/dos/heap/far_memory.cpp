#include "platform/backends/dos/heap/far_memory.h"

namespace dos {
namespace {

// Small enough that offset (0-15) plus count stays inside one segment.
constexpr uint16_t kLargestStep = 0x8000;

uint16_t SegmentOf(uint32_t linear) { return static_cast<uint16_t>(linear >> 4); }
uint16_t OffsetOf(uint32_t linear) { return static_cast<uint16_t>(linear & 15); }
uint16_t Step(uint32_t count) { return count < kLargestStep ? static_cast<uint16_t>(count) : kLargestStep; }

}  // namespace

void CopyToFar(uint32_t target, const void* bytes, uint32_t count) {
    auto from = reinterpret_cast<uintptr_t>(bytes);
    while (count > 0) {
        uint16_t step = Step(count);
        uint16_t si = static_cast<uint16_t>(from), di = OffsetOf(target), cx = step;
        asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\trep movsb\n\tpopw %%es"
                     : "+S"(si), "+D"(di), "+c"(cx)
                     : [segment] "r"(SegmentOf(target))
                     : "memory");
        from += step, target += step, count -= step;
    }
}

void CopyFromFar(uint32_t source, void* bytes, uint32_t count) {
    auto to = reinterpret_cast<uintptr_t>(bytes);
    while (count > 0) {
        uint16_t step = Step(count);
        uint16_t si = OffsetOf(source), di = static_cast<uint16_t>(to), cx = step;
        asm volatile("pushw %%ds\n\tmovw %w[segment], %%ds\n\trep movsb\n\tpopw %%ds"
                     : "+S"(si), "+D"(di), "+c"(cx)
                     : [segment] "r"(SegmentOf(source))
                     : "memory");
        source += step, to += step, count -= step;
    }
}

// DS and ES both set to the far segments: one pass, four bytes an iteration, then the
// last few bytes.
void CopyFarToFar(uint32_t target, uint32_t source, uint32_t count) {
    while (count > 0) {
        uint16_t step = Step(count);
        uint16_t si = OffsetOf(source), di = OffsetOf(target), cx = step;
        uint16_t from = SegmentOf(source), to = SegmentOf(target);
        // Both segments read before the stack or DS changes; ES is DS again
        // afterwards, as the small model keeps it.
        asm volatile(
            "movw %[to], %%es\n\tmovw %[from], %%ax\n\tpushw %%ds\n\tmovw %%ax, %%ds\n\t"
            "movw %%cx, %%ax\n\tshrw $2, %%cx\n\trep movsl\n\t"
            "andw $3, %%ax\n\tmovw %%ax, %%cx\n\trep movsb\n\t"
            "popw %%ds\n\tpushw %%ds\n\tpopw %%es"
            : "+S"(si), "+D"(di), "+c"(cx)
            : [from] "m"(from), [to] "m"(to)
            : "ax", "memory");
        source += step, target += step, count -= step;
    }
}

}  // namespace dos
