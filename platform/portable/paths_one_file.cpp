#include "core/text_format.h"
#include "platform/api/paths.h"

namespace platform {

bool NamesOneFile(TextView first, TextView second) {
    // The expansions catch case, "." and ".." and a name that does not exist yet; the
    // platform catches another drive letter on the same folder, an alias or a link.
    Text255 firstPath = UpperCopy(ExpandPath(first));
    Text255 secondPath = UpperCopy(ExpandPath(second));
    return firstPath.Equals(secondPath) || IsSameFile(first, second);
}

}  // namespace platform
