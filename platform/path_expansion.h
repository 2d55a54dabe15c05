// DOS paths made absolute against a drive's current directory, without any file
// system: "." and ".." resolved, never above the root, a to z upper-cased.
#pragma once

#include "core/short_text.h"

namespace platform {

// The drive a path names ("X:" in front, upper-cased), else `currentDrive`.
char DriveOfPath(TextView path, char currentDrive);

struct ExpandedPath {
    Text255 text;             // "C:\DIR\NAME"; a final "\" kept; a bare "X:" ends in "\"
    bool climbedAboveRoot = false;  // a ".." met the root and was dropped
};
// `currentDirectory` is the drive's current path below the root ("A\B", empty at the
// root). The path is cut to 79 characters first.
ExpandedPath ExpandDosPath(TextView path, char drive, TextView currentDirectory);

}  // namespace platform
