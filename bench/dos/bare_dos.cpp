/*
 * Turns a length-counted program parameter into the NUL-terminated name that DOS calls take.
 */
#include "bench/dos/bare_dos.h"

#include "platform/api/program.h"

namespace floor_dos {

bool Parameter(uint8_t index, char (&name)[128]) {
    Text255 text = platform::ProgramParameter(index);
    // At most 127 characters pass, leaving a byte for the NUL.
    if (text.IsEmpty() || text.Length() >= sizeof name) return false;
    for (uint8_t at = 0; at < text.Length(); ++at) name[at] = text[at];
    name[text.Length()] = '\0';
    return true;
}

}  // namespace floor_dos
