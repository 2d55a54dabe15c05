// The DOS memory block that holds the heap's arena (kept by heap/heap_store.cpp) as the
// interpreter's swap sees it: where it lies and how much it holds, and its new place
// once it has been moved there whole; the arena's bytes follow the segment.
#pragma once

#include <cstdint>

namespace dos {

struct HeapBlockPlace {
    uint16_t segment;  // 0 when the heap holds no block
    uint16_t paragraphs;
};

HeapBlockPlace HeapBlockNow();
// The block's bytes now lie at `segment`, in a DOS block of the same size.
void MoveHeapBlock(uint16_t segment);

}  // namespace dos
