// Erasing files and reading or setting their attributes.
#include <fcntl.h>
#include <unistd.h>

#include "platform/dos.h"
#include "platform/host/drives/space.h"
#include "platform/host/files/attributes.h"
#include "platform/host/files/beneath.h"
#include "platform/host/files/paths.h"
#include "platform/portable/io_results.h"

namespace platform {

// Every refusal is recorded as the last I/O result as well as returned. Device names are refused
// before the existence test, so they give kAccessDenied and not kFileNotFound.
IOResult EraseFile(TextView name) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::RecordIOResult(kPathNotFound);
    if (target.device != host::Device::kNone) return platform::RecordIOResult(kAccessDenied);
    if (!target.exists) return platform::RecordIOResult(kFileNotFound);
    // The host lets a read-only file be unlinked when its folder is writable, so the DOS rule has
    // to be applied here.
    if (target.IsFolder() || host::IsReadOnly(target.entry.info)) return platform::RecordIOResult(kAccessDenied);
    // The name itself goes, whatever it may have become: a link is never followed here.
    int folder = host::OpenBeneath(*target.drive, target.folder, O_PATH | O_DIRECTORY);
    // With flags 0 unlinkat removes no directory, so a folder that took the name since the check
    // ends in kAccessDenied.
    bool erased = folder >= 0 && ::unlinkat(folder, target.entry.hostName.c_str(), 0) == 0;
    if (folder >= 0) ::close(folder);
    if (!erased) return platform::RecordIOResult(kAccessDenied);
    host::EntryRemoved(*target.drive, target.folder, target.entry.hostName);
    // A file with a second hard link keeps its data on the disk, so a count of 2 leaves the used
    // figure alone.
    if (target.entry.info.st_nlink <= 1) host::NoteUsedBytes(*target.drive, -static_cast<int64_t>(target.entry.info.st_size));
    return IOResult{kNoError};
}

// Failure returns 0, so a caller has to look at the search error, which each path sets, to know
// whether the value counts.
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
    // O_PATH needs no read permission on the file itself, so an unreadable file can still report
    // its attributes.
    int entry = host::OpenBeneath(*target.drive, target.HostPath(), O_PATH);
    if (entry < 0) {
        platform::SetSearchError(kFileNotFound);
        return 0;
    }
    platform::SetSearchError(kNoError);
    uint8_t attributes = host::ReadDosAttributes(host::DescriptorPath(entry), target.entry.info);
    ::close(entry);
    return attributes;
}

// The outcome is reported through the search error alone.
void SetAttributes(TextView name, uint8_t attributes) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::SetSearchError(kPathNotFound);
    if (!target.exists) return platform::SetSearchError(kFileNotFound);
    // A label cannot be made, nor a file turned into a directory.
    if ((attributes & kVolumeLabel) != 0 || ((attributes & kDirectory) != 0 && !target.IsFolder()))
        return platform::SetSearchError(kAccessDenied);
    int entry = host::OpenBeneath(*target.drive, target.HostPath(), O_PATH);
    if (entry < 0) return platform::SetSearchError(kFileNotFound);
    // A folder's attributes may be passed with kDirectory set; the bit is accepted above and
    // dropped here, as it is not something to store.
    bool written = host::WriteDosAttributes(host::DescriptorPath(entry), target.entry.info, attributes & ~kDirectory);
    ::close(entry);
    platform::SetSearchError(written ? kNoError : kAccessDenied);
}

}  // namespace platform
