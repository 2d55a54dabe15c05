// The drives as the DOS seam lays files down on them and clears them, with raw
// INT 21h calls.
#pragma once

#include "core/text_view.h"

namespace contract::dos {

// Every entry of the drive removed (read-only files too), its root current.
void ClearDrive(char letter);
// The current drive (INT 21h AH=0Eh).
void SelectDrive(char letter);
bool ChangeFolder(TextView path);

}  // namespace contract::dos
