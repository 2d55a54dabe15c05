// What the shared text rules (files_text.cpp) ask of each backend beyond the contract:
// the bytes of an open text as they arrive.
#pragma once

#include <cstdint>

#include "core/text_view.h"
#include "platform/api/files.h"

namespace platform {

// The bytes of an open text already at hand, from the next unread one on, never
// taken by looking: empty at the end of the text. When none is at hand the backend
// reads more first. Error 103 for a handle that is not open, 100 for a failed read;
// the caller records the one it reports.
IOResult TextBytesAtHand(FileHandle& file, TextView& bytes);
// Takes the first `count` of the bytes TextBytesAtHand showed last.
void TakeTextBytes(FileHandle& file, uint8_t count);
// A line feed alone ends a line: the host's own standard input, not a DOS file.
bool EndsLinesAtLineFeed(FileHandle& file);

}  // namespace platform
