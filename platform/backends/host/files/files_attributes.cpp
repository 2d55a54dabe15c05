// Reading and setting the attributes of entries.
#include "platform/api/files.h"
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"

namespace platform {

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
