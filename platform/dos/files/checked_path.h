// Paths expanded as the host expands them, so that the host's refusals can be made
// before DOS is asked: DOS itself takes ".." at a root and directories deeper than the
// host allows (DOSBox does).
#pragma once

#include "platform/portable/path_expansion.h"

namespace platform::dos {

// `path` expanded against its drive's current directory, straight into the caller's
// result (SETUPGO.EXE's stack is small).
ExpandedPath ExpandAsHost(TextView path);
// A ".." met the root, or the text overflowed: no service takes it.
inline bool IsRefused(const ExpandedPath& expanded) { return expanded.climbedAboveRoot || expanded.overflowed; }

}  // namespace platform::dos
