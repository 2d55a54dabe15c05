#include "platform/backends/host/files/dos_errors.h"

#include <errno.h>

#include "platform/api/errors.h"

namespace host {

namespace {

// The entry went between its look-up and the call: a file is not found; a new entry's
// folder, or a folder to remove, is a path not found.
uint16_t VanishedError(EntryOperation operation) {
    switch (operation) {
    case EntryOperation::kOpen:
    case EntryOperation::kErase:
    case EntryOperation::kAttributes:
        return platform::kFileNotFound;
    case EntryOperation::kCreate:
    case EntryOperation::kMakeDirectory:
    case EntryOperation::kRemoveDirectory:
        break;
    }
    return platform::kPathNotFound;
}

}  // namespace

uint16_t DosErrorOf(int error, EntryOperation operation) {
    switch (error) {
    case ENOENT:
        return VanishedError(operation);
    case ENOTDIR:  // a folder on the way became a file
        return platform::kPathNotFound;
    case EMFILE:
    case ENFILE:
        return platform::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return platform::kAccessDenied;
    default:
        break;
    }
    // A link that leads out of the drive or too far (EXDEV, ELOOP) is no entry: its
    // attributes are those of no file, and anything else through it is refused. So is
    // whatever else fails: an entry in the way, a full folder (as DOS says when a
    // directory has no room), a folder not empty.
    return operation == EntryOperation::kAttributes ? platform::kFileNotFound : platform::kAccessDenied;
}

}  // namespace host
