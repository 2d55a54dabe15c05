// The byte of an open text that the shared text rules looked at and have not taken
// yet, one per DOS handle; closing a handle forgets its byte.
#pragma once

#include "platform/api/files.h"

namespace dos {

// The handles of the program's own table (program/handle_table.h): each may hold a
// looked-at byte.
constexpr int16_t kHandleCount = 40;

void ForgetLookedAtByte(const platform::FileHandle& file);

}  // namespace dos
