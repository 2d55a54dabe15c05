// Keys through the BIOS (INT 16h). A read blocked in the BIOS would see a break only
// when a key arrives, so the wait polls the break flag and the key buffer in turn.
#include "platform/console.h"
#include "platform/dos/console/break_vectors.h"

namespace platform {
namespace {

// The scan code of an extended key whose 0 was given; 0 when none is pending.
uint8_t pendingScanCode = 0;

bool BiosKeyWaiting() {
    uint16_t request = 0x0100;
    uint8_t empty;
    asm volatile("int $0x16\n\tsetz %1" : "+a"(request), "=q"(empty) : : "cc");
    return !empty;
}

uint16_t BiosReadKey() {
    uint16_t key = 0x0000;
    asm volatile("int $0x16" : "+a"(key) : : "cc");
    return key;
}

}  // namespace

uint8_t GetKey() {
    if (pendingScanCode != 0) {
        uint8_t scanCode = pendingScanCode;
        pendingScanCode = 0;
        return scanCode;
    }
    for (;;) {
        dos::ActOnBreak();
        if (BiosKeyWaiting()) break;
    }
    uint16_t key = BiosReadKey();
    dos::ActOnBreak();
    uint8_t character = static_cast<uint8_t>(key);
    if (character != 0) return character;
    pendingScanCode = static_cast<uint8_t>(key >> 8);
    return kKeyExtended;
}

bool KeyWaiting() {
    dos::ActOnBreak();
    return pendingScanCode != 0 || BiosKeyWaiting();
}

}  // namespace platform
