/*
 * Two directory queries feed the expansion: the current drive's letter as the default, then the
 * chosen drive's directory without its root.
 */
#include "platform/dos/files/checked_path.h"

#include "platform/dos.h"

namespace platform::dos {

ExpandedPath ExpandAsHost(TextView path) {
    char letter = DriveOfPath(path, CurrentDirectory(0)[0]);
    Text255 current = CurrentDirectory(static_cast<uint8_t>(letter - 'A' + 1));
    return ExpandDosPath(path, letter, current.View().Slice(kRootLength));
}

}  // namespace platform::dos
