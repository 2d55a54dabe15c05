// What the heap's shared rule (heap.cpp) asks of each backend beyond the contract: a
// store for the arena's bytes, which may hold fewer of them than the capacity and grow
// as blocks are taken; and what the rule gives back: where a block's bytes lie in it.
#pragma once

#include <cstdint>

#include "platform/api/heap.h"

namespace platform {

// A store for an arena of `capacity` bytes, in place of any earlier one.
void StartHeapStore(uint32_t capacity);
// The store holds the arena's bytes below `end` from now on; false, holding what it
// held, when it cannot grow that far now.
bool GrowHeapStore(uint32_t end);
// No byte from `end` on is allocated now: the store may give them back.
void ShrinkHeapStore(uint32_t end);
// How many of the arena's first bytes the store could hold now; it holds what it held.
uint32_t ReachableHeapBytes();
// `count` bytes into or out of the store from arena position `position` on, a range the
// store holds.
void CopyIntoHeapStore(uint32_t position, const void* bytes, uint32_t count);
void CopyOutOfHeapStore(uint32_t position, void* bytes, uint32_t count);

// The arena position of `count` allocated bytes from `offset` in `block`. A range that
// leaves the allocated blocks, even an empty one, ends the program through FatalIOError
// with code 204.
uint32_t HeapBytesPosition(HeapBlock block, uint32_t offset, uint32_t count);

}  // namespace platform
