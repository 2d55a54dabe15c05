// Names handed to INT 21h: the NUL-terminated copy DOS reads at DS:DX, and the names
// refused before DOS sees them.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace dos {

// What follows the last "\" or ":" of a path: its last name.
TextView LastNameOf(TextView path);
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

}  // namespace dos
