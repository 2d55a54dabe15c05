// The host's refusal of an expanded path, made before DOS is asked: DOS itself takes
// ".." at a root and directories deeper than the host allows (DOSBox does).
#pragma once

#include "platform/portable/path_expansion.h"

namespace dos {

// A ".." met the root, or the text overflowed: no service takes it.
inline bool IsRefused(const platform::ExpandedPath& expanded) { return expanded.climbedAboveRoot || expanded.overflowed; }

}  // namespace dos
