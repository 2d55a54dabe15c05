// The heap's free ranges in a table kept by offset; see heap_ranges.h.
#include "platform/portable/heap_ranges.h"

namespace platform {
namespace {

struct Range {
    uint32_t offset;
    uint32_t size;
};

Range ranges[kMostFreeRanges];  // by offset, none empty, none touching the next
uint8_t rangeCount = 0;
uint32_t capacity = 0;
// Kept equal to the sum of the range sizes, so FreeArenaBytes needs no walk.
uint32_t freeBytes = 0;

// The first range that starts at or after `offset`; rangeCount when none does.
uint8_t FirstRangeFrom(uint32_t offset) {
    uint8_t index = 0;
    while (index < rangeCount && ranges[index].offset < offset) ++index;
    return index;
}

void Remove(uint8_t index) {
    for (uint8_t next = index + 1; next < rangeCount; ++next) ranges[next - 1] = ranges[next];
    --rangeCount;
}

void Insert(uint8_t index, uint32_t offset, uint32_t size) {
    // Moves rows from the top down so that none is overwritten before it is copied; GiveFreeBytes
    // has made sure that a row is left.
    for (uint8_t slot = rangeCount; slot > index; --slot) ranges[slot] = ranges[slot - 1];
    ranges[index] = {offset, size};
    ++rangeCount;
}

}  // namespace

void StartFreeRanges(uint32_t arenaCapacity) {
    capacity = arenaCapacity;
    freeBytes = arenaCapacity;
    rangeCount = 0;
    if (arenaCapacity > 0) ranges[rangeCount++] = {0, arenaCapacity};
}

bool FirstFreeFit(uint32_t size, uint32_t& offset) {
    for (uint8_t index = 0; index < rangeCount; ++index) {
        if (ranges[index].size < size) continue;
        offset = ranges[index].offset;
        return true;
    }
    return false;
}

void TakeFreeBytes(uint32_t offset, uint32_t size) {
    uint8_t index = FirstRangeFrom(offset);
    // The front is cut off, so the row keeps its place in the order: 10 bytes from {0, 100} leave
    // {10, 90}.
    ranges[index].offset += size;
    ranges[index].size -= size;
    freeBytes -= size;
    if (ranges[index].size == 0) Remove(index);
}

bool IsAllocated(uint32_t offset, uint32_t size) {
    // Compared by subtraction, as offset + size could wrap past 32 bits; after this test the sum
    // below cannot.
    if (offset > capacity || size > capacity - offset) return false;
    uint8_t after = FirstRangeFrom(offset);
    // With the rows sorted and apart, only the first range from offset on and the one before it
    // can overlap the bytes.
    if (after < rangeCount && ranges[after].offset < offset + size) return false;
    if (after == 0) return true;
    const Range& before = ranges[after - 1];
    return before.offset + before.size <= offset;
}

bool GiveFreeBytes(uint32_t offset, uint32_t size) {
    uint8_t after = FirstRangeFrom(offset);
    bool joinsBefore = after > 0 && ranges[after - 1].offset + ranges[after - 1].size == offset;
    bool joinsAfter = after < rangeCount && offset + size == ranges[after].offset;
    // Tested before anything changes; a release that joins a neighbour needs no new row, so a full
    // table refuses only isolated ones.
    if (!joinsBefore && !joinsAfter && rangeCount == kMostFreeRanges) return false;
    freeBytes += size;
    if (joinsBefore && joinsAfter) {
        // The gap closes and two rows become one: 10 bytes given back at 10 between {0, 10} and
        // {20, 10} make {0, 30}.
        ranges[after - 1].size += size + ranges[after].size;
        Remove(after);
    } else if (joinsBefore) {
        ranges[after - 1].size += size;
    } else if (joinsAfter) {
        ranges[after].offset = offset;
        ranges[after].size += size;
    } else {
        Insert(after, offset, size);
    }
    return true;
}

uint32_t ArenaCapacity() { return capacity; }

uint32_t FreeArenaBytes() { return freeBytes; }

uint32_t FreeArenaBytesBelow(uint32_t end) {
    uint32_t free = 0;
    for (uint8_t index = 0; index < rangeCount && ranges[index].offset < end; ++index) {
        uint32_t rangeEnd = ranges[index].offset + ranges[index].size;
        free += (rangeEnd < end ? rangeEnd : end) - ranges[index].offset;
    }
    return free;
}

uint32_t AllocatedEnd() {
    if (rangeCount == 0) return capacity;
    const Range& last = ranges[rangeCount - 1];
    // Only the last range can reach the arena's end: with capacity 100, a last {60, 40} gives 60,
    // but {20, 10} gives 100.
    return last.offset + last.size == capacity ? last.offset : capacity;
}

}  // namespace platform
