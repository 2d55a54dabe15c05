// The program's capped heap. Blocks cost exactly their size, so the free figure is
// exact and a memory test made before allocating guarantees the allocations.
#pragma once

#include <cstdint>

namespace platform {

// A 4-byte reference to a block of the heap; kNoBlock refers to nothing.
using HeapBlock = uint32_t;
constexpr HeapBlock kNoBlock = 0;

// Sets the heap's capacity; called once by each program's start.
void StartHeap(uint32_t capacity);

// A block of exactly `size` bytes. A heap that cannot supply it ends the program
// through FatalIOError with code 203.
HeapBlock AllocateBlock(uint32_t size);
// Gives a block back; `size` is the size it was allocated with.
void ReleaseBlock(HeapBlock block, uint32_t size);
uint8_t* BlockAddress(HeapBlock block);

// All free bytes, not only the largest free block.
uint32_t FreeHeapMemory();

}  // namespace platform
