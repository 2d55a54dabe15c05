// The copy's progress figure: the whole percentage of the source's size that the
// destination has reached, exact for every 32-bit size.
#pragma once

#include <cstdint>

// Fraction dropped; a size of 0 counts as complete. Only 32-bit additions, compares
// and one 32-bit division, so the DOS build needs no 64-bit helper.
uint32_t CopiedPercentage(int32_t written, int32_t size);
