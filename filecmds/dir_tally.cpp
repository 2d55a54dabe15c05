/*
 * Counts one entry and adds its size, testing the room left before adding, because signed overflow
 * is undefined: 2147483600 plus 100 gives 2147483647.
 */
#include <limits>

#include "filecmds/dir_listing.h"

void ListingTally::Add(int32_t size) {
    if (entryCount < std::numeric_limits<int16_t>::max()) ++entryCount;
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();
    if (size > 0 && totalSize > kLargest - size) {
        totalSize = kLargest;
    } else if (size < 0 && totalSize < kSmallest - size) {
        totalSize = kSmallest;
    } else {
        totalSize += size;
    }
}
