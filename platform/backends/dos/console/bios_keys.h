// The BIOS keyboard (INT 16h): whether a key waits, and the next key taken.
#pragma once

#include <cstdint>

namespace dos {

bool BiosKeyWaiting();
// Waits in the BIOS; the scan code in the high byte, the character in the low one.
uint16_t BiosReadKey();

}  // namespace dos
