// One INT 21h call with the general registers, and the one place where a DOS error
// number becomes a result of the platform API.
#pragma once

#include <cstdint>

#include "core/text_view.h"
#include "platform/api/errors.h"

namespace dos {

struct Registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};
// Calls INT 21h with DS = ES = the data segment; false when DOS set the carry flag
// (AX then holds its error number).
bool CallDos(Registers& registers);
// CallDos with `name` at DS:DX, NUL-terminated; a name RefusalOfName refuses
// (dos_names.h) fails with AX = its error, DOS unasked.
bool CallDosOnName(Registers& registers, TextView name);
// CallDosOnName's outcome as DosResult gives it; AX holds what DOS returned.
platform::IOResult CallDosWithName(Registers& registers, TextView name);
// The result of a call: success, or DOS's error number recorded for LastIOResult.
platform::IOResult DosResult(bool succeeded, uint16_t errorNumber);

}  // namespace dos
