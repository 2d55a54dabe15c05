// The two error variables of the DOS services, kept by the shared rules for every
// backend: the last I/O failure (LastIOResult) and the search error (SearchError) that
// directory searches and attribute calls report in.
#pragma once

#include <cstdint>

#include "platform/api/errors.h"

namespace platform {

// Records a failing code for LastIOResult and returns it as a result.
IOResult RecordIOResult(uint16_t code);
void ClearIOResult();
void SetSearchError(int16_t code);

}  // namespace platform
