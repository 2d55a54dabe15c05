// Whether two file names denote one file, so that copying one onto the other would
// empty the source before it is read.
#pragma once

#include "core/text_view.h"

// Compares the full expansions, ignoring case.
bool NamesOneFile(TextView first, TextView second);
