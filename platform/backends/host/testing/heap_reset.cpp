/*
 * Starts the heap afresh for a test, dropping all blocks.
 */
#include "platform/api/heap.h"
#include "platform/backends/host/testing/test_hooks.h"

namespace host {

void ResetHeap(uint32_t capacity) { platform::StartHeap(capacity); }

}  // namespace host
