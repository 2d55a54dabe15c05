// The capped heap on DOS: one arena of DOS memory (INT 21h AH=48h) outside the data
// segment, a block costing exactly its size. The free ranges live in a table of the
// data segment, first fit, neighbours merged on release; copies in and out reach only
// allocated bytes, through far copies.
#include "platform/dos.h"
#include "platform/dos/memory/far_memory.h"
#include "platform/heap.h"

namespace platform {
namespace {

struct FreeRange {
    uint32_t offset;
    uint32_t size;
};
// Each release that merges with no neighbour takes one more row.
constexpr uint8_t kMostFreeRanges = 96;
FreeRange freeRanges[kMostFreeRanges];
uint8_t freeRangeCount = 0;
uint32_t arenaStart = 0;  // linear address of the DOS block
uint32_t arenaCapacity = 0;
uint32_t freeBytes = 0;

// INT 21h AH=48h for `paragraphs`; on failure `paragraphs` becomes the largest block.
bool AllocateDosBlock(uint16_t& paragraphs, uint16_t& segment) {
    uint16_t ax = 0x4800;
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "+b"(paragraphs), "=@ccc"(failed) : : "memory");
    segment = ax;
    return !failed;
}

// The arena's capacity: a DOS short of memory gives the largest block it has instead.
uint32_t TakeDosMemory(uint32_t capacity) {
    uint16_t paragraphs = static_cast<uint16_t>((capacity + 15) >> 4);
    uint16_t segment = 0;
    if (!AllocateDosBlock(paragraphs, segment)) {
        if (paragraphs == 0 || !AllocateDosBlock(paragraphs, segment)) return 0;
        capacity = uint32_t{paragraphs} << 4;
    }
    arenaStart = uint32_t{segment} << 4;
    return capacity;
}

void RemoveRange(uint8_t index) {
    for (uint8_t next = index + 1; next < freeRangeCount; ++next) freeRanges[next - 1] = freeRanges[next];
    --freeRangeCount;
}

void InsertRange(uint8_t index, uint32_t offset, uint32_t size) {
    if (freeRangeCount == kMostFreeRanges) FatalIOError(kHeapOverflow);
    for (uint8_t slot = freeRangeCount; slot > index; --slot) freeRanges[slot] = freeRanges[slot - 1];
    freeRanges[index] = {offset, size};
    ++freeRangeCount;
}

// The first free range that starts at or after `offset`.
uint8_t FirstRangeFrom(uint32_t offset) {
    uint8_t index = 0;
    while (index < freeRangeCount && freeRanges[index].offset < offset) ++index;
    return index;
}

// First fit; freeRangeCount when no range holds `size` bytes.
uint8_t FirstRangeFitting(uint32_t size) {
    uint8_t index = 0;
    while (index < freeRangeCount && freeRanges[index].size < size) ++index;
    return index;
}

// Inside the arena and overlapping no free range.
bool IsAllocated(uint32_t offset, uint32_t size) {
    if (offset > arenaCapacity || size > arenaCapacity - offset) return false;
    uint8_t after = FirstRangeFrom(offset);
    if (after < freeRangeCount && freeRanges[after].offset < offset + size) return false;
    if (after == 0) return true;
    const FreeRange& before = freeRanges[after - 1];
    return before.offset + before.size <= offset;
}

// Block references are offsets + 1, so kNoBlock wraps past the arena and fails.
uint32_t FarAddress(HeapBlock block, uint32_t offset, uint32_t count) {
    uint32_t start = block - 1;
    if (offset > arenaCapacity || start > arenaCapacity - offset) FatalIOError(kInvalidPointer);
    if (!IsAllocated(start + offset, count)) FatalIOError(kInvalidPointer);
    return arenaStart + start + offset;
}

}  // namespace

void StartHeap(uint32_t capacity) {
    arenaCapacity = capacity == 0 ? 0 : TakeDosMemory(capacity);
    freeRangeCount = 0;
    if (arenaCapacity > 0) freeRanges[freeRangeCount++] = {0, arenaCapacity};
    freeBytes = arenaCapacity;
}

HeapBlock AllocateBlock(uint32_t size) {
    if (size == 0) return 1;
    uint8_t index = FirstRangeFitting(size);
    if (index == freeRangeCount) FatalIOError(kHeapOverflow);
    uint32_t offset = freeRanges[index].offset;
    freeRanges[index].offset += size;
    freeRanges[index].size -= size;
    if (freeRanges[index].size == 0) RemoveRange(index);
    freeBytes -= size;
    return offset + 1;
}

void ReleaseBlock(HeapBlock block, uint32_t size) {
    if (block == kNoBlock || size == 0) return;
    uint32_t offset = block - 1;
    if (!IsAllocated(offset, size)) FatalIOError(kInvalidPointer);
    uint8_t after = FirstRangeFrom(offset);
    bool joinsBefore = after > 0 && freeRanges[after - 1].offset + freeRanges[after - 1].size == offset;
    bool joinsAfter = after < freeRangeCount && offset + size == freeRanges[after].offset;
    freeBytes += size;
    if (joinsBefore && joinsAfter) {
        freeRanges[after - 1].size += size + freeRanges[after].size;
        RemoveRange(after);
    } else if (joinsBefore) {
        freeRanges[after - 1].size += size;
    } else if (joinsAfter) {
        freeRanges[after].offset = offset;
        freeRanges[after].size += size;
    } else {
        InsertRange(after, offset, size);
    }
}

void CopyIntoBlock(HeapBlock block, uint32_t offset, const void* bytes, uint32_t count) {
    if (count > 0) dos::CopyToFar(FarAddress(block, offset, count), bytes, count);
}

void CopyOutOfBlock(HeapBlock block, uint32_t offset, void* bytes, uint32_t count) {
    if (count > 0) dos::CopyFromFar(FarAddress(block, offset, count), bytes, count);
}

uint32_t FreeHeapMemory() { return freeBytes; }

}  // namespace platform
