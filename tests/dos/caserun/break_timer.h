// Ctrl+Break raised from outside the program under test: the timer tick (INT 1Ch)
// counts down and raises INT 1Bh once, as the keyboard would.
#pragma once

#include <cstdint>

namespace caserun {

// Hooks INT 1Ch; INT 1Bh follows after `ticks` ticks (at least one).
void ArmBreakTimer(uint16_t ticks);
// Stops the count and gives INT 1Ch back; nothing when it was not armed.
void DisarmBreakTimer();

}  // namespace caserun
