// The program's parameters: its command tail split at blanks and control characters.
#include "platform/api/program.h"
#include "platform/portable/text_bytes.h"

namespace platform {

namespace {

// Without the cast, bytes above 127 would be negative where char is signed and count as
// separators.
bool IsSeparator(char character) { return static_cast<uint8_t>(character) <= 32; }

bool StartsParameter(TextView tail, uint8_t at) {
    return !IsSeparator(tail[at]) && (at == 0 || IsSeparator(tail[at - 1]));
}

}  // namespace

uint8_t ParameterCount() {
    TextView tail = CommandTail();
    uint8_t count = 0;
    for (uint8_t i = 0; i < tail.Length(); ++i)
        if (StartsParameter(tail, i)) ++count;
    return count;
}

Text255 ProgramParameter(uint8_t index) {
    TextView tail = CommandTail();
    Text255 parameter;
    uint8_t seen = 0;
    for (uint8_t i = 0; i < tail.Length(); ++i) {
        if (IsSeparator(tail[i])) continue;
        if (StartsParameter(tail, i)) ++seen;
        // The count is at least 1 here, so index 0 gives an empty text, as does one past the last
        // parameter; with the tail " A BC", index 2 gives "BC".
        if (seen == index) parameter.Append(tail[i]);
        if (seen > index) break;
    }
    return parameter;
}

}  // namespace platform
