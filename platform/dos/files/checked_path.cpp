#include "platform/dos/files/checked_path.h"

#include "platform/dos.h"
#include "platform/portable/path_expansion.h"

namespace platform::dos {
namespace {

constexpr uint8_t kRootLength = 3;  // "C:\"

}  // namespace

CheckedPath ExpandAsHost(TextView path) {
    char letter = DriveOfPath(path, CurrentDirectory(0)[0]);
    Text255 current = CurrentDirectory(static_cast<uint8_t>(letter - 'A' + 1));
    ExpandedPath expanded = ExpandDosPath(path, letter, current.View().Slice(kRootLength));
    CheckedPath checked;
    checked.text = expanded.text;
    checked.refused = expanded.climbedAboveRoot || expanded.overflowed;
    return checked;
}

}  // namespace platform::dos
