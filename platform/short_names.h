// The rules of DOS 8.3 names that need no file system: which characters a name may
// hold, which names are valid, device names, and the short aliases given to host
// names that are no valid DOS name.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace platform {

char UpperAscii(char character);
// Letters, digits and the punctuation DOS accepts in a name; no blank, no control, no
// wildcard, no byte above 126.
bool IsNameCharacter(char character);
// One to eight name characters, optionally a dot and one to three more; case is
// ignored.
bool IsValidShortName(TextView name);
// NUL, CON, AUX, PRN, COM1-COM9, LPT1-LPT9, whatever extension follows, any case.
bool IsDeviceName(TextView name);
// More than 8 characters before the first dot, or more than 3 after it: a name DOS
// would cut.
bool IsLongerThanShortName(TextView name);

// The parts an alias is made of: name and extension upper-cased, refused characters
// turned into "_", leading dots dropped, the extension being what follows the last dot.
struct AliasStem {
    ShortText<8> name;
    ShortText<3> extension;
};
AliasStem MakeAliasStem(const char* hostName, uint16_t length);
// "LONGNA~1.TXT": as much of the stem's name as fits beside "~" and the number.
ShortText<12> MakeAlias(const AliasStem& stem, uint16_t number);

}  // namespace platform
