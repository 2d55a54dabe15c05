// The capped heap on DOS: one arena outside the data segment, a block costing exactly
// its size. The arena is one DOS block (INT 21h AH=48h) grown with AH=4Ah as blocks are
// allocated, up to the capacity, and shrunk as the top blocks are released. The free
// ranges live in a table of the data segment, first fit, neighbours merged on release;
// copies in and out reach only allocated bytes, through far copies.
#include "platform/api/errors.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "platform/backends/dos/heap/heap_address.h"
#include "platform/backends/dos/heap/heap_block.h"
#include "platform/api/heap.h"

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
uint16_t arenaSegment = 0;  // the DOS block, 0 when DOS had none
uint16_t heldParagraphs = 0;
uint32_t arenaStart = 0;  // its linear address
uint32_t arenaCapacity = 0;
uint32_t freeBytes = 0;

// The DOS block holds the bytes up to `end`, one paragraph at least so that it keeps
// its place.
uint16_t ParagraphsHolding(uint32_t end) {
    uint16_t paragraphs = dos::ParagraphsFor(end);
    return paragraphs == 0 ? 1 : paragraphs;
}

// One paragraph at the bottom of the largest free memory, where it can grow: a small
// hole lower down (DOS leaves some below the program) would hold it in place.
uint16_t TakeGrowableBlock() {
    uint16_t largest = dos::LargestDosBlock();
    uint16_t segment = largest == 0 ? 0 : dos::TakeDosBlock(largest, dos::Placement::kLowest);
    if (segment != 0) dos::ResizeDosBlock(segment, 1);
    return segment;
}

bool HoldUpTo(uint32_t end) {
    uint16_t paragraphs = ParagraphsHolding(end);
    if (paragraphs <= heldParagraphs) return true;
    if (arenaSegment == 0 || !dos::ResizeDosBlock(arenaSegment, paragraphs)) return false;
    heldParagraphs = paragraphs;
    return true;
}

// What lies above the last allocated byte goes back to DOS.
void ShrinkToTop() {
    uint32_t top = arenaCapacity;
    if (freeRangeCount > 0) {
        const FreeRange& last = freeRanges[freeRangeCount - 1];
        if (last.offset + last.size == arenaCapacity) top = last.offset;
    }
    uint16_t paragraphs = ParagraphsHolding(top);
    if (arenaSegment == 0 || paragraphs >= heldParagraphs) return;
    if (dos::ResizeDosBlock(arenaSegment, paragraphs)) heldParagraphs = paragraphs;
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
    if (arenaSegment != 0) dos::GiveBackDosBlock(arenaSegment);
    arenaSegment = capacity == 0 ? 0 : TakeGrowableBlock();
    heldParagraphs = arenaSegment == 0 ? 0 : 1;
    arenaStart = dos::LinearAddress(arenaSegment);
    arenaCapacity = capacity;
    freeRangeCount = 0;
    if (arenaCapacity > 0) freeRanges[freeRangeCount++] = {0, arenaCapacity};
    freeBytes = arenaCapacity;
}

HeapBlock AllocateBlock(uint32_t size) {
    if (size == 0) return 1;
    uint8_t index = FirstRangeFitting(size);
    if (index == freeRangeCount) FatalIOError(kHeapOverflow);
    uint32_t offset = freeRanges[index].offset;
    // The limit promised more than DOS gives: out of memory all the same.
    if (!HoldUpTo(offset + size)) FatalIOError(kHeapOverflow);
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
    ShrinkToTop();
}

void CopyIntoBlock(HeapBlock block, uint32_t offset, const void* bytes, uint32_t count) {
    if (count > 0) dos::CopyToFar(FarAddress(block, offset, count), bytes, count);
}

void CopyOutOfBlock(HeapBlock block, uint32_t offset, void* bytes, uint32_t count) {
    if (count > 0) dos::CopyFromFar(FarAddress(block, offset, count), bytes, count);
}

namespace {

// The arena's bytes DOS lets the block grow to now: a resident program above it or
// memory taken since (DOSBox's LOADFIX) holds it below the capacity.
uint32_t ReachableBytes() {
    if (arenaSegment == 0) return 0;
    uint32_t most = uint32_t{dos::LargestResize(arenaSegment, heldParagraphs)} << 4;
    return most < arenaCapacity ? most : arenaCapacity;
}

}  // namespace

// The free bytes below what the block can reach, so that a caller testing before it
// allocates (the catalogue's memory test) is told what it will get.
uint32_t FreeHeapMemory() {
    uint32_t reachable = ReachableBytes();
    if (reachable == arenaCapacity) return freeBytes;
    uint32_t free = 0;
    for (uint8_t index = 0; index < freeRangeCount && freeRanges[index].offset < reachable; ++index) {
        uint32_t end = freeRanges[index].offset + freeRanges[index].size;
        free += (end < reachable ? end : reachable) - freeRanges[index].offset;
    }
    return free;
}

}  // namespace platform

uint32_t dos::HeapAddress(platform::HeapBlock block, uint32_t offset, uint32_t count) {
    return platform::FarAddress(block, offset, count);
}

namespace dos {

HeapBlockPlace HeapBlockNow() { return {platform::arenaSegment, platform::heldParagraphs}; }

void MoveHeapBlock(uint16_t segment) {
    platform::arenaSegment = segment;
    platform::arenaStart = LinearAddress(segment);
}

}  // namespace dos
