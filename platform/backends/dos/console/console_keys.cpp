// Keys through the BIOS (INT 16h), or from DOS standard input redirected from a file
// (its end, or the NUL device, ends the program as EXIT does, with code 0). A read
// blocked in the BIOS would see a break only when a key arrives, so the wait polls the
// break flag and the key buffer in turn. The cursor is shown where the output left it
// before keys are asked for.
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/backends/dos/console/bios_keys.h"
#include "platform/backends/dos/console/break_vectors.h"
#include "platform/backends/dos/console/redirected_keys.h"
#include "platform/backends/dos/console/video_memory.h"

namespace platform {
namespace {

// The scan code of an extended key whose 0 was given; 0 when none is pending.
uint8_t pendingScanCode = 0;

uint8_t GetBiosKey() {
    if (pendingScanCode != 0) {
        uint8_t scanCode = pendingScanCode;
        pendingScanCode = 0;
        return scanCode;
    }
    for (;;) {
        dos::ActOnBreak();
        if (dos::BiosKeyWaiting()) break;
    }
    uint16_t key = dos::BiosReadKey();
    dos::ActOnBreak();
    uint8_t character = static_cast<uint8_t>(key);
    if (character != 0) return character;
    pendingScanCode = static_cast<uint8_t>(key >> 8);
    return kKeyExtended;
}

uint8_t GetFileKey() {
    dos::ActOnBreak();
    uint8_t key = 0;
    if (!dos::ReadFileKey(key)) ExitProgram(0);
    return key;
}

}  // namespace

uint8_t GetKey() {
    dos::ShowCursor();
    switch (dos::StandardInputKeySource()) {
        case dos::KeySource::kFile: return GetFileKey();
        case dos::KeySource::kEmpty: ExitProgram(0);
        case dos::KeySource::kBios: break;
    }
    return GetBiosKey();
}

bool KeyWaiting() {
    dos::ShowCursor();
    dos::ActOnBreak();
    switch (dos::StandardInputKeySource()) {
        case dos::KeySource::kFile: return dos::FileKeyWaiting();
        case dos::KeySource::kEmpty: return false;
        case dos::KeySource::kBios: break;
    }
    return pendingScanCode != 0 || dos::BiosKeyWaiting();
}

}  // namespace platform
