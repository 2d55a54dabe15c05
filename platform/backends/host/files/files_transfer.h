// Bytes the host moves between two open files ahead of the blocks that take them.
#pragma once

#include "platform/backends/host/files/file_table.h"

namespace host {

// Bytes moved ahead and not yet taken are given back: the source goes back to the
// first of them and the destination ends before them. Then neither file is mid-transfer.
void SettleTransfer(OpenFile& file);

}  // namespace host
