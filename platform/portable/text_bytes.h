// What the shared rules ask of each backend beyond the platform API: the bytes of an
// open text as they arrive, the command tail and the line of a fatal error.
#pragma once

#include <cstdint>

#include "core/text_view.h"
#include "platform/dos.h"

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

// The program's command tail as it was started; kept for the program's life.
TextView CommandTail();

// Shows the line of a fatal error where the user still sees it.
void ShowFatalErrorLine(TextView line);

}  // namespace platform
