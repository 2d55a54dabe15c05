// What a failed host call means to DOS: errno turned into a DOS error code, once for
// every operation on entries, where the same errno can mean another thing.
#pragma once

#include <cstdint>

namespace host {

// The operations on entries whose host calls can fail after the name was looked up.
enum class EntryOperation {
    kOpen,             // an existing file opened
    kCreate,           // a new file made
    kMakeDirectory,
    kRemoveDirectory,
    kErase,
    kAttributes,       // an entry's attributes read or set
};

// The DOS error code for `error` (an errno value) from `operation`. Reads and writes
// that fail are disk errors (100 and 101) whatever the host's reason, and need no map.
uint16_t DosErrorOf(int error, EntryOperation operation);

}  // namespace host
