// Changing the current drive and directory.
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/backends/host/drives/table.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"

namespace platform {

// "D:\GAMES" selects D, then resolves the folder and records it as that drive's directory; "D:"
// alone stops after the selection, and an empty path succeeds without changing anything.
IOResult ChangeDirectory(TextView path) {
    if (path.IsEmpty()) return IOResult{kNoError};
    // Refused before the drive is selected: nothing changes.
    if (path.Length() > kLongestDosName) return platform::RecordIOResult(kPathNotFound);
    if (path.Length() >= 2 && path[1] == ':') {
        if (host::FindDrive(path[0]) == nullptr) return platform::RecordIOResult(kInvalidDrive);
        host::SelectDrive(path[0]);
        if (path.Length() == 2) return IOResult{kNoError};
    }
    host::HostFolder folder = host::ResolveFolder(path);
    if (folder.error != 0) return platform::RecordIOResult(kPathNotFound);
    // Reached only once the folder resolved, so a failed look-up leaves the recorded directory as
    // it was, though a drive named in the path stays selected.
    folder.drive->directory = folder.dosPath;
    return IOResult{kNoError};
}

}  // namespace platform
