// The swap file's place when there is no extended memory for the image: the folder the
// TEMP variable names, else TMP's, else the one the interpreter was started in.
#pragma once

#include <cstdint>

#include "platform/backends/dos/program/swap_state.h"

namespace dos {

// The swap file's full name put into `state.file`, for the resident part to make new
// (INT 21h AH=5Bh): the folder, expanded, and a name of the PSP's segment and the
// clock's ticks in hex, ".SWP". False when the folder is too long or its drive has less
// than `bytes` free (DOSBox writes a file made on a full FAT image over other files and
// reports it done, so the free space is asked first).
bool PrepareSwapFile(uint32_t bytes, ResidentState& state);

}  // namespace dos
