// Opening, creating and closing files, devices and the standard streams.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/api/files.h"
#include "platform/backends/host/drives/drives_space.h"
#include "platform/backends/host/files/beneath.h"
#include "platform/backends/host/files/dos_errors.h"
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/held_entries.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"

namespace platform {

namespace {

// The descriptor keeps its default, since a stream is known by its kind and direction alone. Empty
// names and the console both come through here.
host::OpenFile StreamFile(bool forInput) {
    host::OpenFile file;
    file.kind = host::FileKind::kStream;
    file.forInput = forInput;
    file.writable = !forInput;
    return file;
}

// The console becomes a stream in the asked direction; every other device becomes kNull, for which
// `forInput` makes no difference.
host::OpenFile DeviceFile(host::Device device, bool forInput) {
    if (device == host::Device::kConsole) {
        host::OpenFile file = StreamFile(forInput);
        // StreamFile(true) gives writable = false, but OpenExistingFile asks for input and still
        // opens for reading and writing, so the console is made writable either way.
        file.writable = true;
        return file;
    }
    host::OpenFile file;
    file.kind = host::FileKind::kNull;
    file.writable = true;
    return file;
}

// Opens an entry that ResolveTarget has found, by its host name within its folder, and hands the
// descriptor to the file table. The callers have already refused folders and missing names.
IOResult OpenHostFile(FileHandle& file, const host::HostTarget& target, int flags) {
    int folder = host::HeldFolderDescriptor(*target.drive, target.folder);
    int descriptor = host::OpenInFolderBeneath(*target.drive, folder, target.entry.hostName, target.HostPath(), flags);
    if (descriptor < 0) return platform::RecordIOResult(host::DosErrorOf(errno, host::EntryOperation::kOpen));
    host::OpenFile open;
    open.kind = host::FileKind::kHostFile;
    open.descriptor = descriptor;
    // O_ACCMODE leaves only the access mode: O_RDWR | O_TRUNC counts as O_RDWR and is writable,
    // O_RDONLY is not.
    open.writable = (flags & O_ACCMODE) != O_RDONLY;
    open.drive = target.drive;
    // Truncating or writing makes a status noted by an earlier listing stale, so the next lookup
    // has to ask the host again.
    if (open.writable) host::ForgetEntryStatus(target.HostPath());
    if (open.writable) host::CountUsedBytes(*target.drive);
    return host::AddOpenFile(std::move(open), file);
}

// Which failure a name that cannot be opened gives.
uint16_t OpenRefusal(const host::HostTarget& target) {
    if (target.error != 0) return kPathNotFound;
    if (!target.exists) return kFileNotFound;
    if (target.IsFolder()) return kAccessDenied;
    return kNoError;
}

// A umask that takes the owner's write permission would make every new file read-only.
void KeepOwnerAccess(int descriptor) {
    // With a umask of 0222 a file asked for as 0666 arrives as 0444, and this makes it 0644. Group
    // and other bits stay as the umask left them.
    struct stat info;
    if (::fstat(descriptor, &info) == 0 && (info.st_mode & S_IWUSR) == 0)
        (void)::fchmod(descriptor, (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

// Reached from CreateFile when the name resolved to no entry, so the DOS name itself becomes the
// host name. That works only for a plain name; any other gives kPathNotFound.
IOResult CreateNewHostFile(FileHandle& file, host::HostTarget& target) {
    if (!host::IsPlainDosName(target.name)) return platform::RecordIOResult(kPathNotFound);
    // Only a new entry: a name the listing left out (a link leading out of the drive or
    // nowhere) is never written through.
    int folder = host::HeldFolderDescriptor(*target.drive, target.folder);
    int descriptor = host::OpenInFolderBeneath(*target.drive, folder, target.name, target.folder + "/" + target.name,
                                               O_RDWR | O_CREAT | O_EXCL, 0666);
    if (descriptor < 0) return platform::RecordIOResult(host::DosErrorOf(errno, host::EntryOperation::kCreate));
    KeepOwnerAccess(descriptor);
    // Comes after the file exists, because EntryAdded may read the folder's status again and must
    // see this change in it.
    host::EntryAdded(*target.drive, target.folder, target.name);
    // ForgetEntry drops the whole record, stored bits included, so it has to come before the new
    // archive bit is noted.
    host::ForgetEntry(target.folder + "/" + target.name);
    host::NoteStoredBits(target.folder + "/" + target.name, kArchive);
    host::OpenFile open;
    open.kind = host::FileKind::kHostFile;
    open.descriptor = descriptor;
    open.writable = true;
    open.drive = target.drive;
    host::CountUsedBytes(*target.drive);
    return host::AddOpenFile(std::move(open), file);
}

}  // namespace

// Opens for reading and writing, which is why a read-only file is refused here but not in
// OpenTextForReading. An empty name gets no stream; it goes to ResolveTarget like any other.
IOResult OpenExistingFile(FileHandle& file, TextView name) {
    file.handle = FileHandle::kClosed;
    host::HostTarget target = host::ResolveTarget(name);
    // Devices are settled before OpenRefusal, which judges only files and folders.
    if (target.error == 0 && target.device != host::Device::kNone)
        return host::AddOpenFile(DeviceFile(target.device, true), file);
    uint16_t refusal = OpenRefusal(target);
    if (refusal != kNoError) return platform::RecordIOResult(refusal);
    if (host::IsReadOnly(target.entry.info)) return platform::RecordIOResult(kAccessDenied);
    return OpenHostFile(file, target, O_RDWR);
}

// An empty name means the input stream. A host file is opened with O_RDONLY, so its stored bits
// and noted status stay as they are.
IOResult OpenTextForReading(FileHandle& file, TextView name) {
    file.handle = FileHandle::kClosed;
    if (name.IsEmpty()) return host::AddOpenFile(StreamFile(true), file);
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error == 0 && target.device != host::Device::kNone)
        return host::AddOpenFile(DeviceFile(target.device, true), file);
    uint16_t refusal = OpenRefusal(target);
    if (refusal != kNoError) return platform::RecordIOResult(refusal);
    return OpenHostFile(file, target, O_RDONLY);
}

// Gives the output stream for an empty name, a device for a device name, a new file for an unknown
// name, and otherwise empties the file that is there. The handle is marked closed first, so a
// refusal leaves no old handle behind.
IOResult CreateFile(FileHandle& file, TextView name) {
    file.handle = FileHandle::kClosed;
    if (name.IsEmpty()) return host::AddOpenFile(StreamFile(false), file);
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::RecordIOResult(kPathNotFound);
    if (target.device != host::Device::kNone) return host::AddOpenFile(DeviceFile(target.device, false), file);
    if (!target.exists) return CreateNewHostFile(file, target);
    if (target.IsFolder() || host::IsReadOnly(target.entry.info)) return platform::RecordIOResult(kAccessDenied);
    // O_TRUNC empties the existing host file rather than replacing it, so it keeps its host name
    // and permissions.
    IOResult opened = OpenHostFile(file, target, O_RDWR | O_TRUNC);
    // The lines below look up the open file through `file`, which is possible only once the open
    // succeeded.
    if (opened.Failed()) return opened;
    // The count made on opening already saw the emptied file.
    host::ClearDosAttributes(host::DescriptorPath(host::FindOpenFile(file)->descriptor));
    // Bits are noted only under an entry's own path, never a link's, so for a link the old note is
    // just dropped.
    if (!target.entry.link) host::NoteStoredBits(target.HostPath(), kArchive);
    else host::ForgetStoredBits(target.HostPath());
    return opened;
}

// A handle without an open file gives kFileNotOpen. A failed release is reported as
// kDiskWriteError, so the result of closing matters to whoever wrote the file.
IOResult CloseFile(FileHandle& file) {
    host::OpenFile* open = host::FindOpenFile(file);
    if (open == nullptr) return platform::RecordIOResult(kFileNotOpen);
    if (!host::ReleaseOpenFile(file)) return platform::RecordIOResult(kDiskWriteError);
    return IOResult{kNoError};
}

}  // namespace platform
