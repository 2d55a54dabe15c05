// Keys through the BIOS (INT 16h). A read blocked in the BIOS would see a break only
// when a key arrives, so the wait polls the break flag and the key buffer in turn.
#include "platform/console.h"
#include "platform/dos/console/bios_keys.h"
#include "platform/dos/console/break_vectors.h"

namespace platform {
namespace {

// The scan code of an extended key whose 0 was given; 0 when none is pending.
uint8_t pendingScanCode = 0;

}  // namespace

uint8_t GetKey() {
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

bool KeyWaiting() {
    dos::ActOnBreak();
    return pendingScanCode != 0 || dos::BiosKeyWaiting();
}

}  // namespace platform
