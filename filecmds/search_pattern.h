// The pattern rule of DIR, DEL, COPY and MOVE: the pattern is expanded and split, and
// when the expansion has neither name nor extension, "\" (if missing) and "*.*" are
// appended to the pattern as typed.
#pragma once

#include "core/short_text.h"
#include "platform/api/paths.h"

struct SearchPattern {
    Text255 pattern;                    // what the directory search is given
    platform::FileNameParts expanded;   // the split of the expansion, made before extending
};

SearchPattern NormaliseSearchPattern(TextView typed);
