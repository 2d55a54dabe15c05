// The rules of DOS 8.3 names that need no file system: which characters a name may
// hold, which names are valid, device names.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace platform {

// The most characters of a name before its dot, and of its extension.
constexpr uint8_t kNameWidth = 8;
constexpr uint8_t kExtensionWidth = 3;

// What follows the last "\" or ":" of a path: its last name.
TextView LastNameOf(TextView path);
char UpperAscii(char character);
// Letters, digits and the punctuation DOS accepts in a name; no blank, no control, no
// wildcard, no byte above 126.
bool IsNameCharacter(char character);
// One to eight name characters, optionally a dot and one to three more; case is
// ignored.
bool IsValidShortName(TextView name);
// More than 8 characters before the first dot, or more than 3 after it: a name DOS
// would cut.
bool IsLongerThanShortName(TextView name);
// A name longer than 8.3 as DOS takes it: a control character anywhere refuses it,
// even past where it is cut ("ENGLISH.MSG", a line feed and more names no file); then
// it is cut to 8 before its first dot and 3 after, dropping whatever else lies past
// the cut, and what is left must be a valid 8.3 name. True for every valid 8.3 name.
bool CutsToValidShortName(TextView name);
// NUL, CON, AUX, PRN, COM1-COM9, LPT1-LPT9, whatever extension follows, any case.
bool IsDeviceName(TextView name);
}  // namespace platform
