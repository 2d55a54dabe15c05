// Short aliases for host names that are no valid DOS name ("LONGNA~1.TXT"), made
// without any file system. DOS itself keeps 8.3 names only, so only the host needs them.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace host {

// The parts an alias is made of: name and extension upper-cased, refused characters
// turned into "_", leading dots dropped, the extension being what follows the last dot.
struct AliasStem {
    ShortText<8> name;
    ShortText<3> extension;
};
AliasStem MakeAliasStem(const char* hostName, uint16_t length);
// "LONGNA~1.TXT": as much of the stem's name as fits beside "~" and the number.
ShortText<12> MakeAlias(const AliasStem& stem, uint16_t number);

}  // namespace host
