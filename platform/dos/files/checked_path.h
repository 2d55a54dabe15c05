// Paths expanded as the host expands them, so that the host's refusals can be made
// before DOS is asked: DOS itself takes ".." at a root and directories deeper than the
// host allows (DOSBox does).
#pragma once

#include "core/short_text.h"

namespace platform::dos {

struct CheckedPath {
    Text255 text;  // "C:\DIR\NAME", a final "\" kept
    // A ".." met the root, or the text overflowed: no service takes it.
    bool refused = false;
};
// `path` expanded against its drive's current directory.
CheckedPath ExpandAsHost(TextView path);

}  // namespace platform::dos
