// The directory tree: each drive's current directory, changing it, making and removing
// directories and erasing files from them. A name longer than 79 characters, as given
// or expanded, fails with path not found and is never cut.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "platform/api/errors.h"

namespace platform {

// Letter, ":\" and the drive's current path; a missing drive gives letter and ":\".
Text255 CurrentDirectory(uint8_t drive);
// Empty does nothing. A second character ":" selects the drive first (error 15) and
// stays selected when the directory part fails; exactly "X:" ends there. A directory
// deeper than 66 characters ("C:\" and 63) is path not found, for MakeDirectory too.
IOResult ChangeDirectory(TextView path);
// ChangeDirectory("..") without the general path expansion, which SETUPGO.EXE, whose
// only change of directory this is, cannot afford.
IOResult ChangeToParentDirectory();
IOResult MakeDirectory(TextView path);
// The current directory of any drive is refused with error 16.
IOResult RemoveDirectory(TextView path);
// Read-only files are refused with error 5.
IOResult EraseFile(TextView name);

}  // namespace platform
