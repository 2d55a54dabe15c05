#include "filecmds/del_steps.h"
#include "platform/api/paths.h"

namespace {

// Longer names are cut by DOS.
constexpr uint8_t kLongestName = 79;

// Length of the directory of a full path: up to and including the last "\" or ":".
uint8_t DirectoryLength(TextView path) {
    for (uint8_t length = path.Length(); length > 0; --length) {
        char character = path[static_cast<uint8_t>(length - 1)];
        if (character == '\\' || character == ':') return length;
    }
    return 0;
}

}  // namespace

bool EraseDirectoryOf(TextView pattern, ShortText<67>& directory) {
    if (pattern.Length() > kLongestName || pattern.Contains('\0')) return false;
    Text255 expanded = platform::ExpandPath(pattern);
    if (DirectoryLength(expanded) > directory.Capacity()) return false;
    directory = platform::SplitFileName(expanded).directory;
    if (directory.Last() != '\\') directory.Append('\\');
    return !directory.IsEmpty() && directory.Last() == '\\';
}
