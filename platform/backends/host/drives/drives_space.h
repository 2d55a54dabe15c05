// Free space of the drives: the host file system's figure, or for a capped drive the
// cap less the bytes its files hold.
#pragma once

#include <cstdint>

#include "platform/backends/host/drives/table.h"

namespace host {

// Counts the bytes under a capped drive's root again (external changes included).
void CountUsedBytes(Drive& drive);
// Bytes a capped drive can still take; uncapped drives: as many as asked.
uint64_t RoomLeft(Drive& drive, uint64_t wanted);
// This layer's own growth (positive) or release (negative) on the drive.
void NoteUsedBytes(Drive& drive, int64_t change);

}  // namespace host
