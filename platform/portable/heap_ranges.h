// The heap's free ranges, the one rule of both builds: first fit, neighbours merged on
// release, the exact free figure and the test of which bytes are allocated. Offsets are
// into the arena of the capacity last started; nothing here touches the bytes.
#pragma once

#include <cstdint>

namespace platform {

// A free range lies between allocated blocks, and a small one has no room for a link,
// so the ranges are rows of a table. The interpreter makes at most two: the catalogue
// takes its blocks from an empty heap and gives them back in the order it took them,
// and COPY's buffer, its only other block, never outlives the command. The rows beyond
// leave room for callers that hold a few blocks more.
constexpr uint8_t kMostFreeRanges = 16;

// All `capacity` bytes free.
void StartFreeRanges(uint32_t capacity);
// The offset of the first free range holding `size` bytes; false when none does.
bool FirstFreeFit(uint32_t size, uint32_t& offset);
// Takes `size` bytes from the front of the free range at `offset`, as FirstFreeFit gave.
void TakeFreeBytes(uint32_t offset, uint32_t size);
// Inside the arena and overlapping no free range.
bool IsAllocated(uint32_t offset, uint32_t size);
// Gives back `size` allocated bytes from `offset`; false, changing nothing, when they
// join no neighbour and every row is taken.
bool GiveFreeBytes(uint32_t offset, uint32_t size);

uint32_t ArenaCapacity();
uint32_t FreeArenaBytes();
// The free bytes below `end` alone.
uint32_t FreeArenaBytesBelow(uint32_t end);
// Where the last allocated byte ends; 0 when nothing is allocated.
uint32_t AllocatedEnd();

}  // namespace platform
