// A search's listing taken whole when the search starts: INT 21h AH=4Eh and 4Fh run to
// the end, the entries sorted and kept in a DOS memory block of their own, outside the
// data segment and the heap.
#pragma once

#include <cstdint>

#include "core/text_view.h"
#include "platform/backends/dos/files/found_entry.h"

namespace dos {

struct Listing {
    uint16_t segment = 0;  // its DOS block; 0 when it holds none
    uint16_t count = 0;
};

// 0 with the listing; else DOS's error of AH=4Eh (a bad path; 2 when nothing matched)
// or 8 when the listing does not fit in the memory DOS has left.
uint16_t TakeListing(TextView pattern, uint8_t attributeMask, Listing& listing);
void ListingEntry(const Listing& listing, uint16_t index, FoundEntry& entry);
// Gives the block back; the listing is empty then.
void ReleaseListing(Listing& listing);

}  // namespace dos
