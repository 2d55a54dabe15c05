// DOS 8.3 wildcard matching: name and extension are matched separately, position by
// position, each padded with blanks, as the directory search of DOS does. The host's
// searches match with it, and the DOS searches keep what it matches of DOS's finds.
#pragma once

#include "core/text_view.h"
#include "platform/portable/short_names.h"

namespace platform {

// A pattern in its fixed-width form, made once for the many names of a listing.
struct WildcardFields {
    char name[kNameWidth];
    char extension[kExtensionWidth];
};
WildcardFields WildcardFieldsOf(TextView pattern);
bool MatchesWildcard(const WildcardFields& pattern, TextView name);
// A pattern of "?" alone ("*.*"): every name of at most 8 before its dot and 3 after
// matches it, so a listing of such names needs no matching.
bool MatchesEveryShortName(const WildcardFields& pattern);

// `pattern` and `name` are single names without a directory; case is ignored. The
// entries "." and ".." are names without an extension.
bool MatchesWildcard(TextView pattern, TextView name);

}  // namespace platform
