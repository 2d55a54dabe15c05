// DOS 8.3 wildcard matching: name and extension are matched separately, position by
// position, each padded with blanks, as the directory search of DOS does.
#pragma once

#include "core/text_view.h"

namespace platform {

bool HasWildcard(TextView text);
// `pattern` and `name` are single names without a directory; case is ignored. The
// entries "." and ".." are names without an extension.
bool MatchesWildcard(TextView pattern, TextView name);

}  // namespace platform
