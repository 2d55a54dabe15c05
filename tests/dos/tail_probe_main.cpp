// A program for SETUPGO to start: it writes its command tail, as DOS passed it (the
// length byte, the characters, the carriage return), to TAIL.TXT in the current folder.
#include <cstdint>

#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "tests/dos/far_file.h"

extern "C" uint16_t trelPspSegment;

namespace {

constexpr uint16_t kTailOffset = 0x80;

}  // namespace

int main(int, char**) {
    uint8_t length = 0;
    dos::CopyFromFar(dos::LinearAddress(trelPspSegment) + kTailOffset, &length, 1);
    WriteFarFile("TAIL.TXT", trelPspSegment, kTailOffset, static_cast<uint16_t>(length + 2));
    return 0;
}
