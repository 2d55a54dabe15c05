// Whether two file names denote one file, so that copying one onto the other would
// empty the source before it is read.
#pragma once

#include "core/text_view.h"

// The full expansions alike, ignoring case, or the platform knowing both for one file.
bool NamesOneFile(TextView first, TextView second);
