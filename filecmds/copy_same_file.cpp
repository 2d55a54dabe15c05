#include "filecmds/copy_same_file.h"

#include "core/text_format.h"
#include "platform/dos.h"

bool NamesOneFile(TextView first, TextView second) {
    Text255 firstPath = UpperCopy(platform::ExpandPath(first));
    Text255 secondPath = UpperCopy(platform::ExpandPath(second));
    if (firstPath.Equals(secondPath)) return true;
    // Another drive letter on the same folder, an alias or a host link.
    return platform::IsSameFile(first, second);
}
