// Where a heap block's bytes lie in DOS memory, for DOS calls that read or write them
// there without a copy through the data segment.
#pragma once

#include <cstdint>

#include "platform/api/heap.h"

namespace dos {

// The linear address of `count` allocated bytes from `offset` in `block`; a range the
// block does not hold ends the program with error 204, as a copy into it would.
uint32_t HeapAddress(platform::HeapBlock block, uint32_t offset, uint32_t count);

}  // namespace dos
