// The capped heap: one arena of exactly the capacity, a block costing exactly its size.
// The free list lives outside the arena, first fit, neighbours merged on release; copies
// in and out reach only allocated bytes.
#include "platform/backends/host/heap/heap_arena.h"

#include <cstring>
#include <map>
#include <memory>

#include "platform/api/errors.h"
#include "platform/api/heap.h"

namespace {

std::unique_ptr<uint8_t[]> arena;
uint32_t arenaCapacity = 0;
std::map<uint32_t, uint32_t> freeRanges;  // offset -> size
uint32_t freeBytes = 0;

void Start(uint32_t capacity) {
    arena.reset(new uint8_t[capacity == 0 ? 1 : capacity]);
    arenaCapacity = capacity;
    freeRanges.clear();
    if (capacity > 0) freeRanges[0] = capacity;
    freeBytes = capacity;
}

// A release must lie inside the arena and overlap no free range.
bool IsAllocated(uint32_t offset, uint32_t size) {
    if (offset > arenaCapacity || size > arenaCapacity - offset) return false;
    auto after = freeRanges.lower_bound(offset);
    if (after != freeRanges.end() && after->first < offset + size) return false;
    if (after == freeRanges.begin()) return true;
    auto before = std::prev(after);
    return before->first + before->second <= offset;
}

}  // namespace

namespace host {

uint8_t* BlockBytes(platform::HeapBlock block, uint32_t offset, uint32_t count) {
    if (count == 0) return arena.get();
    // Block references are offsets + 1, so kNoBlock wraps past the arena and fails.
    uint32_t start = block - 1;
    if (offset > arenaCapacity || start > arenaCapacity - offset) platform::FatalIOError(platform::kInvalidPointer);
    if (!IsAllocated(start + offset, count)) platform::FatalIOError(platform::kInvalidPointer);
    return arena.get() + start + offset;
}

}  // namespace host

namespace platform {

void StartHeap(uint32_t capacity) { Start(capacity); }

HeapBlock AllocateBlock(uint32_t size) {
    if (size == 0) return 1;
    for (auto range = freeRanges.begin(); range != freeRanges.end(); ++range) {
        if (range->second < size) continue;
        uint32_t offset = range->first;
        uint32_t left = range->second - size;
        freeRanges.erase(range);
        if (left > 0) freeRanges[offset + size] = left;
        freeBytes -= size;
        return offset + 1;
    }
    FatalIOError(kHeapOverflow);
}

void ReleaseBlock(HeapBlock block, uint32_t size) {
    if (block == kNoBlock || size == 0) return;
    uint32_t offset = block - 1;
    if (!IsAllocated(offset, size)) FatalIOError(kInvalidPointer);
    auto inserted = freeRanges.emplace(offset, size).first;
    freeBytes += size;
    auto after = std::next(inserted);
    if (after != freeRanges.end() && offset + size == after->first) {
        inserted->second += after->second;
        freeRanges.erase(after);
    }
    if (inserted != freeRanges.begin()) {
        auto before = std::prev(inserted);
        if (before->first + before->second == offset) {
            before->second += inserted->second;
            freeRanges.erase(inserted);
        }
    }
}

void CopyIntoBlock(HeapBlock block, uint32_t offset, const void* bytes, uint32_t count) {
    if (count > 0) std::memcpy(host::BlockBytes(block, offset, count), bytes, count);
}

void CopyOutOfBlock(HeapBlock block, uint32_t offset, void* bytes, uint32_t count) {
    if (count > 0) std::memcpy(bytes, host::BlockBytes(block, offset, count), count);
}

uint32_t FreeHeapMemory() { return freeBytes; }

}  // namespace platform
