// Sorting a search's listing that lies in DOS memory outside the data segment: short
// runs are sorted near, then merged through small near buffers, so no comparison
// reaches far memory.
#pragma once

#include <cstdint>

namespace dos {

// Sorts the `count` entries (FoundEntry) at the far address `listing` by Precedes,
// using `scratch`, a far area as large, and returns the one of the two holding them.
uint32_t SortListing(uint32_t listing, uint32_t scratch, uint16_t count);

}  // namespace dos
