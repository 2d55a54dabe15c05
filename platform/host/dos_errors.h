// The two error variables of the DOS services: the last I/O failure and the search
// error that directory searches and attribute calls report in.
#pragma once

#include <cstdint>

#include "platform/dos.h"

namespace host {

// Records a failing code for LastIOResult and returns it as a result.
platform::IOResult RecordIOResult(uint16_t code);
void ClearIOResult();
void SetSearchError(int16_t code);

}  // namespace host
