// DOS paths made absolute against a drive's current directory, without any file
// system: "." and ".." resolved, never above the root, a to z upper-cased.
#pragma once

#include "core/short_text.h"

namespace platform {

// A name holds at most 79 characters, as given and once expanded: a longer one is
// refused (path not found), never cut into another name.
constexpr uint8_t kLongestDosName = 79;
// A directory holds at most 66 ("C:\" and 63): with its final "\" it fits the 67 of a
// directory part, and a file in it fits 79.
constexpr uint8_t kLongestDosDirectory = 66;
// A root, "C:\": the drive, its colon and a "\".
constexpr uint8_t kRootLength = 3;

// The drive a path names ("X:" in front, upper-cased), else `currentDrive`.
char DriveOfPath(TextView path, char currentDrive);

struct ExpandedPath {
    Text255 text;             // "C:\DIR\NAME"; a final "\" kept; a bare "X:" ends in "\"
    bool climbedAboveRoot = false;  // a ".." met the root and was dropped
    // The text filled up: it holds 255 characters and no later ".." shortened it, so no
    // service takes it for a shorter name.
    bool overflowed = false;
};
// `currentDirectory` is the drive's current path below the root ("A\B", empty at the
// root). Nothing is cut: the result may be longer than a DOS name.
ExpandedPath ExpandDosPath(TextView path, char drive, TextView currentDirectory);
// ExpandDosPath against the current directory of the drive `path` names, straight into
// the caller's result (SETUPGO.EXE's stack is small); ExpandPath gives its text.
ExpandedPath ExpandAgainstCurrentDirectory(TextView path);

}  // namespace platform
