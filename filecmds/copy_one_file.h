// CopyOneFile: one file of COPY or MOVE, with the free-space test, the block copy with
// its percentage at the start of the file's row, and the source's attributes given to
// the copy.
#pragma once

#include "core/text_view.h"
#include "filecmds/file_commands.h"

// The cursor is on the file's row, after its name. A failure prints its message there
// and ends the row; a success leaves the cursor at column 6 without a line end.
void CopyOneFile(TextView sourceName, TextView destinationName, TransferKind kind);
