// The drives: their free space (which drives exist and their current directories are
// in directories.h).
#pragma once

#include <cstdint>

#include "platform/api/files.h"

namespace platform {

// Free bytes of drive `drive` (0 the current, 1 A, 2 B ...), at most kLargestFigure; -1
// for a missing drive.
int32_t FreeDiskSpace(uint8_t drive);

}  // namespace platform
