// The command tail as DOS passed it at PSP:80h, copied by the entry: its length byte,
// then the characters up to the carriage return.
#include "platform/api/program.h"

extern "C" uint8_t trelCommandLine[128];

namespace platform {

namespace {

constexpr uint8_t kMostTailCharacters = 127;
constexpr char kCarriageReturn = '\r';

}  // namespace

// A length beyond the buffer or a CR before it (some DOS starters count loosely) ends
// the tail early.
TextView CommandTail() {
    uint8_t length = trelCommandLine[0] < kMostTailCharacters ? trelCommandLine[0] : kMostTailCharacters;
    const char* characters = reinterpret_cast<const char*>(trelCommandLine + 1);
    uint8_t used = 0;
    while (used < length && characters[used] != kCarriageReturn) ++used;
    return TextView(characters, used);
}

}  // namespace platform
