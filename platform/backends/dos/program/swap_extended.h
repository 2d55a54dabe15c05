// Extended memory for the swapped image, through the XMS driver (INT 2Fh AX=4310h).
#pragma once

#include <cstdint>

#include "platform/backends/dos/program/swap_state.h"

namespace dos {

// A block of at least `bytes` taken and named in `state` (medium, driver, handle);
// false without a driver or when it has too little free.
bool TakeExtendedMemory(uint32_t bytes, ResidentState& state);
void GiveBackExtendedMemory(const ResidentState& state);

}  // namespace dos
