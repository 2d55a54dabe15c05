// The program's capped heap. Blocks cost exactly their size, so the free figure is
// exact and a memory test made before allocating guarantees the allocations. Bytes go
// in and out by copying, so a backend may keep the blocks outside the data segment.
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

// `count` bytes to or from the block, from byte `offset` of it on. A range that leaves
// the allocated blocks ends the program through FatalIOError with code 204.
void CopyIntoBlock(HeapBlock block, uint32_t offset, const void* bytes, uint32_t count);
void CopyOutOfBlock(HeapBlock block, uint32_t offset, void* bytes, uint32_t count);

// All free bytes that allocations can take now, not only the largest free block: the
// cap's, less what the system cannot give at the moment.
uint32_t FreeHeapMemory();

}  // namespace platform
