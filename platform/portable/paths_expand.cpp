// ExpandPath on top of the drives' current directories.
#include "platform/api/directories.h"
#include "platform/api/paths.h"
#include "platform/portable/path_expansion.h"

namespace platform {

namespace {

// Letter, ":\" and the current directory of drive `letter`; empty for no drive at all.
Text255 CurrentDirectoryOf(char letter) {
    uint8_t number = static_cast<uint8_t>(letter - 'A' + 1);
    // Number 0 would be the current drive: "@" is no drive.
    return number == 0 ? Text255() : CurrentDirectory(number);
}

}  // namespace

ExpandedPath ExpandAgainstCurrentDirectory(TextView path) {
    char letter = DriveOfPath(path, CurrentDirectory(0)[0]);
    Text255 current = CurrentDirectoryOf(letter);
    return ExpandDosPath(path, letter, current.View().Slice(kRootLength));
}

Text255 ExpandPath(TextView path) { return ExpandAgainstCurrentDirectory(path).text; }

}  // namespace platform
