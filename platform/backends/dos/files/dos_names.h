// Names handed to INT 21h: the NUL-terminated copy DOS reads at DS:DX, and the names
// refused before DOS sees them.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace dos {

// A DOS name of at most 79 characters and its NUL.
struct AsciizName {
    char characters[80];
};
// 0 for a name DOS may be given, else the error the host gives for it: path not found
// for one longer than 79 characters. DOS takes "/" for "\", the host's names never hold
// it: "/" in a directory part is a directory not found, in the last name an entry not
// found, or path not found when `directoryOrNewEntry` (the name is to be a directory or
// a new entry, which no entry can be).
uint16_t RefusalOfName(TextView text, bool directoryOrNewEntry);
// False when RefusalOfName refuses the name; `name` is then not to be used.
bool MakeAsciizName(TextView text, AsciizName& name);

// What a call does with its name.
enum class NameUse : uint8_t {
    kEntry,     // opens, reads or erases an entry
    kNewEntry,  // makes, removes or enters a directory, or creates a file
    kPattern,   // searches: the last name may hold wildcards
};
// The host's refusals of names DOS (DOSBox) takes, 0 for none, after RefusalOfName:
// path not found for ".." above the root, and for a name longer than 79 characters or
// a directory deeper than 66 once expanded, measured as typed before DOS cuts its names
// to 8.3; a last name that is no DOS name: path not found, or file not found for an
// 8.3-shaped one that is only looked for (no entry bears it).
uint16_t HostRefusalOfName(TextView text, NameUse use);

// The current drive, 0 for A: (INT 21h AH=19h); relative names are taken on it.
uint8_t CurrentDriveIndex();

}  // namespace dos
