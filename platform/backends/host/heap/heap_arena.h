// The host's own way into the heap's blocks, for its file layer; nothing outside the
// host reaches a block's bytes but by copying.
#pragma once

#include <cstdint>

#include "platform/api/heap.h"

namespace host {

// The `count` bytes of `block` from `offset` on, in the arena. A range that leaves the
// allocated blocks ends the program with code 204; a count of 0 reaches no byte and
// always passes.
uint8_t* BlockBytes(platform::HeapBlock block, uint32_t offset, uint32_t count);

}  // namespace host
