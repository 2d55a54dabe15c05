// The swap file's place when there is no extended memory for the image: the folder the
// TEMP variable names, else TMP's, else the one the interpreter was started in.
#pragma once

#include <cstdint>

#include "platform/backends/dos/program/swap_state.h"

namespace dos {

// The folder, expanded and ended with '\', put into `state.file` for INT 21h AH=5Ah to
// add a new name to; false when it is too long or its drive has less than `bytes` free
// (a full FAT image takes writes and stores nothing, so its free space is asked first).
bool PrepareSwapFile(uint32_t bytes, ResidentState& state);

}  // namespace dos
