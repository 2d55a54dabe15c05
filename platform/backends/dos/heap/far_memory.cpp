#include "platform/backends/dos/heap/far_memory.h"

namespace dos {
namespace {

constexpr uint16_t kLargestStep = 0x8000;

uint16_t SegmentOf(uint32_t linear) { return static_cast<uint16_t>(linear >> 4); }
uint16_t OffsetOf(uint32_t linear) { return static_cast<uint16_t>(linear & 15); }
uint16_t Step(uint32_t count) { return count < kLargestStep ? static_cast<uint16_t>(count) : kLargestStep; }

}  // namespace

void CopyToFar(uint32_t target, const void* bytes, uint32_t count) {
    auto from = reinterpret_cast<uintptr_t>(bytes);
    while (count > 0) {
        uint16_t step = Step(count);
        CopyStepToFar(target, reinterpret_cast<const void*>(from), step);
        from += step, target += step, count -= step;
    }
}

void CopyFromFar(uint32_t source, void* bytes, uint32_t count) {
    auto to = reinterpret_cast<uintptr_t>(bytes);
    while (count > 0) {
        uint16_t step = Step(count);
        CopyStepFromFar(source, reinterpret_cast<void*>(to), step);
        source += step, to += step, count -= step;
    }
}

// DS and ES both set to the far segments: one pass, without a near buffer.
void CopyFarToFar(uint32_t target, uint32_t source, uint32_t count) {
    while (count > 0) {
        uint16_t step = Step(count);
        uint16_t si = OffsetOf(source), di = OffsetOf(target), cx = step;
        uint16_t from = SegmentOf(source), to = SegmentOf(target);
        // The target's segment read before the stack or DS changes; ES is DS again
        // afterwards, as the small model keeps it.
        asm volatile(
            "movw %[to], %%es\n\tpushw %%ds\n\tmovw %w[from], %%ds\n\t"
            DOS_COPY_BY_WORDS "\n\tpopw %%ds\n\tpushw %%ds\n\tpopw %%es"
            : "+S"(si), "+D"(di), "+c"(cx)
            : [from] "r"(from), [to] "m"(to)
            : "memory");
        source += step, target += step, count -= step;
    }
}

}  // namespace dos
