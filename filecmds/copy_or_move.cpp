#include "filecmds/file_commands.h"

// Placeholder until COPY and MOVE land.
void CopyOrMove(TextView, TextView, TransferKind) {}
