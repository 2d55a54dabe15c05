// The DOS seam's watch on INT 21h: programs started (AH=4Bh) are counted, and a
// program end (AH=4Ch) inside EndCodeOf comes back to it instead of ending the suite.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace contract::dos {

// Hooks INT 21h; UnwatchEnds gives the vector back, which must happen before the
// program ends.
void WatchEnds();
void UnwatchEnds();
// Shown when a program end comes outside EndCodeOf: the hook is given back and the
// suite ends with that code (1 for 0).
using UnexpectedEnd = void (*)(uint8_t code);
void SetUnexpectedEnd(UnexpectedEnd report);

// EXEC calls since the last call.
uint32_t TakeExecCount();

}  // namespace contract::dos
