// One entry of a search's listing as DOS's find record holds it (from its attribute
// byte on), and the order the listing is handed out in: the host's.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace dos {

struct __attribute__((packed)) FoundEntry {
    uint8_t attributes;
    uint16_t time, date;
    uint32_t size;
    char name[13];  // NUL-terminated
};
static_assert(sizeof(FoundEntry) == 22, "the tail of DOS's find record");

// The name up to its NUL.
inline TextView NameOf(const FoundEntry& entry) {
    uint8_t length = 0;
    while (length < sizeof entry.name && entry.name[length] != '\0') ++length;
    return TextView(entry.name, length);
}
// "." or "..".
bool IsDotEntry(const FoundEntry& entry);
// The volume label, ".", "..", then the others by name, byte by byte, a name before
// the longer names it begins.
bool Precedes(const FoundEntry& left, const FoundEntry& right);

}  // namespace dos
