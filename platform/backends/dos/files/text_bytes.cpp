// The bytes of an open text for the shared text rules, one byte at a time through
// INT 21h AH=3Fh: no buffer per text in the data segment, where 16 nested batch files
// would need one each.
#include "platform/backends/dos/files/text_bytes.h"

#include "platform/portable/text_bytes.h"
#include "platform/api/files.h"

namespace platform {
namespace {

struct LookedAtByte {
    bool held = false;
    char byte = 0;
};
LookedAtByte lookedAt[dos::kHandleCount];

LookedAtByte* SlotOf(const FileHandle& file) {
    if (file.handle < 0 || file.handle >= dos::kHandleCount) return nullptr;
    return &lookedAt[file.handle];
}

}  // namespace

IOResult TextBytesAtHand(FileHandle& file, TextView& bytes) {
    bytes = TextView();
    LookedAtByte* slot = SlotOf(file);
    if (slot == nullptr) return IOResult{kFileNotOpen};
    if (!slot->held) {
        uint16_t count = 0;
        if (ReadBlock(file, &slot->byte, 1, count).Failed()) return IOResult{kDiskReadError};
        slot->held = count == 1;
    }
    if (slot->held) bytes = TextView(&slot->byte, 1);
    return IOResult{kNoError};
}

void TakeTextBytes(FileHandle& file, uint8_t count) {
    LookedAtByte* slot = SlotOf(file);
    if (slot != nullptr && count > 0) slot->held = false;
}

// DOS texts end lines at carriage returns; a lone line feed is an ordinary character.
bool EndsLinesAtLineFeed(FileHandle&) { return false; }

}  // namespace platform

void dos::ForgetLookedAtByte(const platform::FileHandle& file) {
    platform::LookedAtByte* slot = platform::SlotOf(file);
    if (slot != nullptr) slot->held = false;
}
