// Current directories, creating and removing directories and erasing files.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/backends/host/drives/drives_space.h"
#include "platform/backends/host/files/beneath.h"
#include "platform/backends/host/files/dos_errors.h"
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/host_text.h"
#include "platform/backends/host/files/held_entries.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"

namespace platform {

namespace {

using host::ViewOf;

// Host folders are compared, not DOS paths, because two drives may reach the same folder under
// different names. A drive at "A\B" is resolved as "C:\A\B"; one whose directory no longer
// resolves is passed over.
bool IsCurrentDirectoryOfAnyDrive(const std::string& hostFolder) {
    for (int i = 0; i < host::DriveCount(); ++i) {
        host::Drive& drive = host::DriveAt(i);
        host::HostFolder current = host::ResolveFolder(ViewOf(std::string(1, drive.letter) + ":\\" + drive.directory));
        if (current.error == 0 && current.folder == hostFolder) return true;
    }
    return false;
}

// DOS never refuses to create files in a directory, whatever the umask says. The new
// folder is opened by its name without following it, should it have been swapped.
void KeepOwnerAccess(int parent, const std::string& name) {
    int folder = ::openat(parent, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    struct stat info;
    // With a umask of 0277 the new folder has mode 0500, and adding the owner's bits makes it
    // 0700. The change goes through the descriptor's path because fchmod refuses an O_PATH
    // descriptor. If it fails, the folder still counts as made.
    if (::fstat(folder, &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        (void)::chmod(host::DescriptorPath(folder).c_str(), (info.st_mode & 07777) | S_IRWXU);
    ::close(folder);
}

// Makes (or with `remove` removes) the folder `name` in the target's folder, opened
// beneath the drive's root; the last name is never followed. 0, or the DOS error.
uint16_t ChangeFolderEntry(const host::HostTarget& target, const std::string& name, bool remove) {
    host::EntryOperation operation = remove ? host::EntryOperation::kRemoveDirectory : host::EntryOperation::kMakeDirectory;
    int parent = host::OpenBeneath(*target.drive, target.folder, O_PATH | O_DIRECTORY);
    if (parent < 0) return host::DosErrorOf(errno, operation);
    bool changed = remove ? ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0
                          : ::mkdirat(parent, name.c_str(), 0777) == 0;
    uint16_t error = kNoError;
    // errno is read before KeepOwnerAccess and close, which could overwrite it.
    if (!changed) error = host::DosErrorOf(errno, operation);
    if (changed && !remove) KeepOwnerAccess(parent, name);
    ::close(parent);
    return error;
}

// Erases the file `name` of the target's folder; a link is never followed here.
uint16_t EraseFolderEntry(const host::HostTarget& target, const std::string& name) {
    // A held descriptor is borrowed and must stay open for its holder; only one opened here is
    // closed at the end.
    int held = host::HeldFolderDescriptor(*target.drive, target.folder);
    int folder = held >= 0 ? held : host::OpenBeneath(*target.drive, target.folder, O_PATH | O_DIRECTORY);
    if (folder < 0) return host::DosErrorOf(errno, host::EntryOperation::kErase);
    uint16_t error = kNoError;
    if (::unlinkat(folder, name.c_str(), 0) != 0) error = host::DosErrorOf(errno, host::EntryOperation::kErase);
    if (held < 0) ::close(folder);
    return error;
}

}  // namespace

// A letter without a drive is no error here: the answer is then just its root, such as "D:\" for
// number 4.
Text255 CurrentDirectory(uint8_t number) {
    char letter = number == 0 ? host::CurrentDriveLetter() : static_cast<char>('A' + number - 1);
    Text255 text;
    text.Append(letter);
    text.Append(":\\");
    host::Drive* drive = host::FindDrive(letter);
    if (drive != nullptr) text.Append(ViewOf(drive->directory));
    return text;
}

IOResult MakeDirectory(TextView path) {
    host::HostTarget target = host::ResolveTarget(path);
    // The limit applies to the full DOS path, so a folder too deep to become a current directory
    // is not created.
    if (target.error != 0 || target.fullLength > kLongestDosDirectory) return platform::RecordIOResult(kPathNotFound);
    if (target.exists || target.device != host::Device::kNone) return platform::RecordIOResult(kAccessDenied);
    if (!host::IsPlainDosName(target.name)) return platform::RecordIOResult(kPathNotFound);
    // Nothing exists under this name yet, so the DOS name itself becomes the host name. Removing
    // and erasing use entry.hostName instead, the name found on the host.
    uint16_t error = ChangeFolderEntry(target, target.name, false);
    if (error != kNoError) return platform::RecordIOResult(error);
    host::EntryAdded(*target.drive, target.folder, target.name);
    return IOResult{kNoError};
}

// The folder is not checked for being empty: the host refuses to remove a filled one, and
// DosErrorOf turns that refusal into the result.
IOResult RemoveDirectory(TextView path) {
    host::HostTarget target = host::ResolveTarget(path);
    if (target.error != 0 || !target.IsFolder()) return platform::RecordIOResult(kPathNotFound);
    std::string hostPath = target.HostPath();
    // Checked for all drives, not just the target's, since the host itself would let a folder go
    // that is some drive's current directory.
    if (IsCurrentDirectoryOfAnyDrive(hostPath)) return platform::RecordIOResult(kCurrentDirectoryRemoval);
    uint16_t error = ChangeFolderEntry(target, target.entry.hostName, true);
    if (error != kNoError) return platform::RecordIOResult(error);
    // Reached only after the host has removed the folder, so a failed removal leaves the records
    // about it as they were.
    host::EntryRemoved(*target.drive, target.folder, target.entry.hostName);
    host::ForgetResolutions();
    return IOResult{kNoError};
}

// The checks run in a fixed order that decides which error the program sees: a bad path, then a
// device, then a missing file, then a folder or read-only file.
IOResult EraseFile(TextView name) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::RecordIOResult(kPathNotFound);
    if (target.device != host::Device::kNone) return platform::RecordIOResult(kAccessDenied);
    if (!target.exists) return platform::RecordIOResult(kFileNotFound);
    // Read-only has to be tested here because the host's unlink goes by the rights on the folder,
    // not by those on the file.
    if (target.IsFolder() || host::IsReadOnly(target.entry.info)) return platform::RecordIOResult(kAccessDenied);
    // The name itself goes, whatever it may have become.
    uint16_t error = EraseFolderEntry(target, target.entry.hostName);
    if (error != kNoError) return platform::RecordIOResult(error);
    host::ForgetEntry(target.HostPath());
    host::EntryRemoved(*target.drive, target.folder, target.entry.hostName);
    // The link count dates from before the erase, so 1 means the last name has gone and the bytes
    // with it. At 2 the data lives on under another name, and nothing is released. For an uncapped
    // drive NoteUsedBytes does nothing.
    if (target.entry.info.st_nlink <= 1) host::NoteUsedBytes(*target.drive, -static_cast<int64_t>(target.entry.info.st_size));
    return IOResult{kNoError};
}

}  // namespace platform
