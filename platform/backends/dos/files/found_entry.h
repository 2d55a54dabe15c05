// One entry of a search's listing as DOS's find record holds it (from its attribute
// byte on), and the order the listing is handed out in: the host's.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace dos {

constexpr uint8_t kLongestName = 12;

struct __attribute__((packed)) FoundEntry {
    uint8_t attributes;
    uint16_t time, date;
    uint32_t size;
    // NUL-terminated when shorter than 12. DOS puts a NUL after 12 too; a listing's
    // entry holds the name's length there instead, so it is handed out unmeasured.
    char name[kLongestName];
    uint8_t nameLength;
};
static_assert(sizeof(FoundEntry) == 22, "the tail of DOS's find record");

// The name of an entry of a listing.
inline TextView NameOf(const FoundEntry& entry) { return TextView(entry.name, entry.nameLength); }
// "." or "..".
bool IsDotEntry(const FoundEntry& entry);
// The volume label, ".", "..", then the others by name, byte by byte, a name before
// the longer names it begins.
bool Precedes(const FoundEntry& left, const FoundEntry& right);

}  // namespace dos
