// The host's store of the heap: one arena of exactly the capacity, in plain memory,
// held whole from the start, so that it never fails to grow.
#include "platform/portable/heap_store.h"

#include <cstring>
#include <memory>

#include "platform/backends/host/heap/heap_arena.h"

namespace {

std::unique_ptr<uint8_t[]> arena;
uint32_t arenaCapacity = 0;

}  // namespace

namespace platform {

void StartHeapStore(uint32_t capacity) {
    arena.reset(new uint8_t[capacity == 0 ? 1 : capacity]);
    arenaCapacity = capacity;
}

bool GrowHeapStore(uint32_t) { return true; }

void ShrinkHeapStore(uint32_t) {}

uint32_t ReachableHeapBytes() { return arenaCapacity; }

void CopyIntoHeapStore(uint32_t position, const void* bytes, uint32_t count) {
    std::memcpy(arena.get() + position, bytes, count);
}

void CopyOutOfHeapStore(uint32_t position, void* bytes, uint32_t count) {
    std::memcpy(bytes, arena.get() + position, count);
}

}  // namespace platform

namespace host {

uint8_t* BlockBytes(platform::HeapBlock block, uint32_t offset, uint32_t count) {
    if (count == 0) return arena.get();
    return arena.get() + platform::HeapBytesPosition(block, offset, count);
}

}  // namespace host
