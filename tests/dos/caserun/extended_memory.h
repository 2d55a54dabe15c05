// The extended memory the XMS driver has free, read before and after a case's program so
// that a program leaving a block allocated shows.
#pragma once

#include <cstdint>

namespace caserun {

// The total free, in KiB (XMS function 08h's DX); false without a driver.
bool FreeExtendedMemory(uint16_t& kibibytes);

}  // namespace caserun
