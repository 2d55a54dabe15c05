// Erasing files and reading or setting their attributes.
#include <unistd.h>

#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/backends/host/drives/drives_space.h"
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"

namespace platform {

IOResult EraseFile(TextView name) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::RecordIOResult(kPathNotFound);
    if (target.device != host::Device::kNone) return platform::RecordIOResult(kAccessDenied);
    if (!target.exists) return platform::RecordIOResult(kFileNotFound);
    if (target.IsFolder() || host::IsReadOnly(target.entry.info)) return platform::RecordIOResult(kAccessDenied);
    std::string hostPath = target.HostPath();
    if (::unlink(hostPath.c_str()) != 0) return platform::RecordIOResult(kAccessDenied);
    host::EntryRemoved(target.folder, target.entry.hostName);
    if (target.entry.info.st_nlink <= 1) host::NoteUsedBytes(*target.drive, -static_cast<int64_t>(target.entry.info.st_size));
    return IOResult{kNoError};
}

uint8_t GetAttributes(TextView name) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) {
        platform::SetSearchError(kPathNotFound);
        return 0;
    }
    if (!target.exists) {
        platform::SetSearchError(kFileNotFound);
        return 0;
    }
    platform::SetSearchError(kNoError);
    return host::ReadDosAttributes(target.HostPath(), target.entry.info);
}

void SetAttributes(TextView name, uint8_t attributes) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::SetSearchError(kPathNotFound);
    if (!target.exists) return platform::SetSearchError(kFileNotFound);
    // A label cannot be made, nor a file turned into a directory.
    if ((attributes & kVolumeLabel) != 0 || ((attributes & kDirectory) != 0 && !target.IsFolder()))
        return platform::SetSearchError(kAccessDenied);
    bool written = host::WriteDosAttributes(target.HostPath(), target.entry.info, attributes & ~kDirectory);
    platform::SetSearchError(written ? kNoError : kAccessDenied);
}

}  // namespace platform
