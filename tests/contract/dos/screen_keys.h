// The screen and keys as the DOS seam resets them between tests.
#pragma once

namespace contract::dos {

// Blanks in light grey on black, the cursor at the top left, the console's colours
// the same, no key waiting in the BIOS.
void ClearScreenAndKeys();

}  // namespace contract::dos
