#include "platform/api/paths.h"
#include "platform/backends/host/files/path_resolution.h"

namespace platform {

bool IsSameFile(TextView first, TextView second) {
    host::HostTarget one = host::ResolveTarget(first);
    host::HostTarget other = host::ResolveTarget(second);
    if (one.error != 0 || other.error != 0) return false;
    // Devices are no files: NUL onto NUL loses nothing.
    if (one.device != host::Device::kNone || other.device != host::Device::kNone) return false;
    if (!one.exists || !other.exists) return false;
    return one.entry.info.st_dev == other.entry.info.st_dev &&
           one.entry.info.st_ino == other.entry.info.st_ino;
}

}  // namespace platform
