/*
 * Holds the last failing I/O code until LastIOResult reads it, which also sets it back to 0; the
 * search error stays until it is set again.
 */
#include "platform/portable/io_results.h"

namespace platform {

namespace {

uint16_t lastIOResult = 0;
int16_t searchError = 0;

}  // namespace

IOResult RecordIOResult(uint16_t code) {
    if (code != 0) lastIOResult = code;
    return IOResult{code};
}

void ClearIOResult() { lastIOResult = 0; }

void SetSearchError(int16_t code) { searchError = code; }

uint16_t LastIOResult() {
    uint16_t code = lastIOResult;
    lastIOResult = 0;
    return code;
}

int16_t SearchError() { return searchError; }

}  // namespace platform
