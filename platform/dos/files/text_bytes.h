// The byte of an open text that the shared text rules looked at and have not taken
// yet, one per DOS handle; closing a handle forgets its byte.
#pragma once

#include "platform/dos.h"

namespace platform::dos {

// The handles of the program's own table (programs/handle_table.h): each may hold a
// looked-at byte.
constexpr int16_t kHandleCount = 40;

void ForgetLookedAtByte(const FileHandle& file);

}  // namespace platform::dos
