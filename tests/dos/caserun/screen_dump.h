// The text screen as a case starts and as it ends: video memory at B800h and the
// cursor of page 0, and the BIOS keys emptied for a fresh start.
#pragma once

#include <cstdint>

namespace caserun {

constexpr uint16_t kScreenCells = 80 * 25;
// The cells (character, attribute) row by row, then the cursor's column and row.
constexpr uint16_t kScreenDumpBytes = kScreenCells * 2 + 2;

// Mode 3 if another mode is on, every cell a blank in grey on black, the cursor at 0,0;
// no key waiting in the BIOS.
void ClearScreenForCase();
void DumpScreen(uint8_t (&dump)[kScreenDumpBytes]);

}  // namespace caserun
