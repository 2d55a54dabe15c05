// Reading and setting the attributes of entries.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/api/files.h"
#include "platform/backends/host/files/beneath.h"
#include "platform/backends/host/files/dos_errors.h"
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/held_entries.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"

namespace {

// The stored bits this command knows the file has, and its permission, as asked:
// nothing to write.
bool AlreadySo(const host::HostTarget& target, uint8_t attributes) {
    // Answers no when the stored bits are unknown or the entry is a link, which sends the caller
    // on to the real write.
    uint8_t bits = 0;
    if (target.entry.link || !host::KnownStoredBits(target.HostPath(), bits)) return false;
    if (bits != host::StoredPart(attributes)) return false;
    bool readOnly = (attributes & platform::kReadOnly) != 0;
    // Asking for read-only and archive on a writable file whose stored bits are archive alone gets
    // this far, then fails on the permission, so the write goes ahead. Other entries pass, as
    // WriteDosAttributes changes the permission of regular files only.
    return !S_ISREG(target.entry.info.st_mode) || host::IsReadOnly(target.entry.info) == readOnly;
}

}  // namespace

namespace platform {

// Each path sets the search error, and callers need it: 0 is returned on failure, but is also the
// true answer for a writable file with no stored bits.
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
    uint8_t bits = 0;
    if (!target.entry.link && host::KnownStoredBits(target.HostPath(), bits)) {
        platform::SetSearchError(kNoError);
        return host::AttributesOf(bits, target.entry.info);
    }
    // O_PATH names the entry without opening it for reading, so a file without read permission can
    // still be reached; the attributes are then read through the descriptor's path.
    int entry = host::OpenBeneath(*target.drive, target.HostPath(), O_PATH);
    if (entry < 0) {
        platform::SetSearchError(host::DosErrorOf(errno, host::EntryOperation::kAttributes));
        return 0;
    }
    platform::SetSearchError(kNoError);
    uint8_t attributes = host::ReadDosAttributes(host::DescriptorPath(entry), target.entry.info);
    ::close(entry);
    if (!target.entry.link) host::NoteStoredBits(target.HostPath(), attributes);
    return attributes;
}

void SetAttributes(TextView name, uint8_t attributes) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::SetSearchError(kPathNotFound);
    if (!target.exists) return platform::SetSearchError(kFileNotFound);
    // A label cannot be made, nor a file turned into a directory.
    if ((attributes & kVolumeLabel) != 0 || ((attributes & kDirectory) != 0 && !target.IsFolder()))
        return platform::SetSearchError(kAccessDenied);
    if (AlreadySo(target, attributes)) return platform::SetSearchError(kNoError);
    host::ForgetEntry(target.HostPath());
    int entry = host::OpenBeneath(*target.drive, target.HostPath(), O_PATH);
    if (entry < 0) return platform::SetSearchError(host::DosErrorOf(errno, host::EntryOperation::kAttributes));
    // The directory bit is accepted for a folder, but it comes from the entry's type and is not
    // something to set, so it is masked off.
    bool written = host::WriteDosAttributes(host::DescriptorPath(entry), target.entry.info, attributes & ~kDirectory);
    uint16_t error = kNoError;
    // errno is read before the close below, which could overwrite it.
    if (!written) error = host::DosErrorOf(errno, host::EntryOperation::kAttributes);
    ::close(entry);
    platform::SetSearchError(error);
}

}  // namespace platform
