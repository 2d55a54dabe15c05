// The DOS memory block that holds the heap's arena (kept by heap/heap_store.cpp): its
// segment and the paragraphs it holds now, for work that moves or resizes the block
// while the heap keeps its blocks; the arena's bytes follow the segment.
#pragma once

#include <cstdint>

namespace dos {

struct HeapDosBlock {
    uint16_t segment;     // 0 when there is none
    uint16_t paragraphs;  // what DOS holds for it now
};

HeapDosBlock HeapBlockInDos();
// After the block was moved or resized.
void SetHeapBlockInDos(HeapDosBlock block);

}  // namespace dos
