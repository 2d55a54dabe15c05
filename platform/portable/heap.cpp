// The capped heap over a backend's store: a block costs exactly its size, found first
// fit among the free ranges; the store grows to the end of each block taken and may
// shrink when the top ones are given back.
#include "platform/api/heap.h"

#include "platform/api/errors.h"
#include "platform/portable/heap_ranges.h"
#include "platform/portable/heap_store.h"

namespace platform {

void StartHeap(uint32_t capacity) {
    StartHeapStore(capacity);
    StartFreeRanges(capacity);
}

HeapBlock AllocateBlock(uint32_t size) {
    if (size == 0) return 1;
    uint32_t offset = 0;
    if (!FirstFreeFit(size, offset)) FatalIOError(kHeapOverflow);
    // The cap promised more than the store can give now: out of memory all the same.
    if (!GrowHeapStore(offset + size)) FatalIOError(kHeapOverflow);
    TakeFreeBytes(offset, size);
    // Block references are offsets + 1, so that kNoBlock is none of them.
    return offset + 1;
}

void ReleaseBlock(HeapBlock block, uint32_t size) {
    if (block == kNoBlock || size == 0) return;
    uint32_t offset = block - 1;
    if (!IsAllocated(offset, size)) FatalIOError(kInvalidPointer);
    if (!GiveFreeBytes(offset, size)) FatalIOError(kHeapOverflow);
    ShrinkHeapStore(AllocatedEnd());
}

// kNoBlock wraps past the arena and fails.
uint32_t HeapBytesPosition(HeapBlock block, uint32_t offset, uint32_t count) {
    uint32_t start = block - 1;
    uint32_t capacity = ArenaCapacity();
    if (offset > capacity || start > capacity - offset) FatalIOError(kInvalidPointer);
    if (!IsAllocated(start + offset, count)) FatalIOError(kInvalidPointer);
    return start + offset;
}

void CopyIntoBlock(HeapBlock block, uint32_t offset, const void* bytes, uint32_t count) {
    if (count > 0) CopyIntoHeapStore(HeapBytesPosition(block, offset, count), bytes, count);
}

void CopyOutOfBlock(HeapBlock block, uint32_t offset, void* bytes, uint32_t count) {
    if (count > 0) CopyOutOfHeapStore(HeapBytesPosition(block, offset, count), bytes, count);
}

// Only the free bytes the store can reach now, so that a caller testing before it
// allocates (the catalogue's memory test) is told what it will get.
uint32_t FreeHeapMemory() {
    uint32_t reachable = ReachableHeapBytes();
    if (reachable >= ArenaCapacity()) return FreeArenaBytes();
    return FreeArenaBytesBelow(reachable);
}

}  // namespace platform
