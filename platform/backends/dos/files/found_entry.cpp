#include "platform/backends/dos/files/found_entry.h"

#include "platform/api/files.h"

namespace dos {
namespace {

// The label, ".", "..", then every other entry.
uint8_t Rank(const FoundEntry& entry) {
    if ((entry.attributes & platform::kVolumeLabel) != 0) return 0;
    if (IsDotEntry(entry)) return entry.name[1] == '\0' ? 1 : 2;
    return 3;
}

}  // namespace

bool IsDotEntry(const FoundEntry& entry) {
    return entry.name[0] == '.' && (entry.name[1] == '\0' || (entry.name[1] == '.' && entry.name[2] == '\0'));
}

bool Precedes(const FoundEntry& left, const FoundEntry& right) {
    // Most pairs are two names of the last rank: no label, neither begins with a dot.
    bool ranked = ((left.attributes | right.attributes) & platform::kVolumeLabel) != 0 || left.name[0] == '.' ||
                  right.name[0] == '.';
    uint8_t leftRank = ranked ? Rank(left) : 3, rightRank = ranked ? Rank(right) : 3;
    if (leftRank != rightRank) return leftRank < rightRank;
    // Twelve bytes equal are two names of twelve: no NUL follows them.
    for (uint8_t index = 0; index < kLongestName; ++index) {
        auto leftByte = static_cast<uint8_t>(left.name[index]), rightByte = static_cast<uint8_t>(right.name[index]);
        if (leftByte != rightByte) return leftByte < rightByte;
        if (leftByte == 0) return false;
    }
    return false;
}

}  // namespace dos
