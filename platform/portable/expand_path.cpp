// ExpandPath on top of the drives' current directories.
#include "platform/dos.h"
#include "platform/portable/path_expansion.h"

namespace platform {

namespace {

constexpr uint8_t kRootLength = 3;  // "C:\"

// The current directory of drive `letter` below its root; empty for a missing drive.
Text255 DirectoryBelowRoot(char letter) {
    uint8_t number = static_cast<uint8_t>(letter - 'A' + 1);
    // Number 0 is the current drive; "@" is no drive at all.
    if (number == 0) return Text255();
    Text255 current = CurrentDirectory(number);
    return Text255(current.View().Slice(kRootLength));
}

}  // namespace

Text255 ExpandPath(TextView path) {
    char letter = DriveOfPath(path, CurrentDirectory(0)[0]);
    return ExpandDosPath(path, letter, DirectoryBelowRoot(letter).View()).text;
}

}  // namespace platform
