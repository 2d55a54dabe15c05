// Whether a name holds a wildcard; the matching itself is in wildcard_match.h.
#pragma once

#include "core/text_view.h"

namespace platform {

inline bool HasWildcard(TextView text) { return text.Contains('*') || text.Contains('?'); }

}  // namespace platform
