// DOS 8.3 wildcard matching: name and extension are matched separately, position by
// position, each padded with blanks, as the directory search of DOS does. The host's
// searches match with it, and the DOS searches keep what it matches of DOS's finds.
#pragma once

#include "core/text_view.h"

namespace platform {

// `pattern` and `name` are single names without a directory; case is ignored. The
// entries "." and ".." are names without an extension.
bool MatchesWildcard(TextView pattern, TextView name);

}  // namespace platform
