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

void CopyFarToFar(uint32_t target, uint32_t source, uint32_t count) {
    uint8_t bytes[256];
    while (count > 0) {
        uint32_t step = count < sizeof bytes ? count : sizeof bytes;
        CopyFromFar(source, bytes, step);
        CopyToFar(target, bytes, step);
        source += step, target += step, count -= step;
    }
}

}  // namespace dos
