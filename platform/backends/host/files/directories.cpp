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
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/host_text.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"

namespace platform {

namespace {

constexpr uint16_t kCurrentDirectoryRemoval = 16;

using host::ViewOf;

bool IsCurrentDirectoryOfAnyDrive(const std::string& hostFolder) {
    for (int i = 0; i < host::DriveCount(); ++i) {
        host::Drive& drive = host::DriveAt(i);
        host::HostFolder current = host::ResolveFolder(ViewOf(std::string(1, drive.letter) + ":\\" + drive.directory));
        if (current.error == 0 && current.folder == hostFolder) return true;
    }
    return false;
}

// A name that can become a new entry: a valid 8.3 name, no device, no wildcard.
bool CanBeNewName(const std::string& name) {
    TextView view = ViewOf(name);
    return name.size() <= 12 && IsValidShortName(view) && !IsDeviceName(view);
}

// DOS never refuses to create files in a directory, whatever the umask says. The new
// folder is opened by its name without following it, should it have been swapped.
void KeepOwnerAccess(int parent, const std::string& name) {
    int folder = ::openat(parent, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    struct stat info;
    if (::fstat(folder, &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        (void)::chmod(host::DescriptorPath(folder).c_str(), (info.st_mode & 07777) | S_IRWXU);
    ::close(folder);
}

// Makes (or with `remove` removes) the folder `name` in the target's folder, opened
// beneath the drive's root; the last name is never followed.
bool ChangeFolderEntry(const host::HostTarget& target, const std::string& name, bool remove) {
    int parent = host::OpenBeneath(*target.drive, target.folder, O_PATH | O_DIRECTORY);
    if (parent < 0) return false;
    bool changed = remove ? ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0
                          : ::mkdirat(parent, name.c_str(), 0777) == 0;
    if (changed && !remove) KeepOwnerAccess(parent, name);
    ::close(parent);
    return changed;
}

}  // namespace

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
    if (target.error != 0 || target.fullLength > kLongestDosDirectory) return platform::RecordIOResult(kPathNotFound);
    if (target.exists || target.device != host::Device::kNone) return platform::RecordIOResult(kAccessDenied);
    if (!CanBeNewName(target.name)) return platform::RecordIOResult(kPathNotFound);
    if (!ChangeFolderEntry(target, target.name, false)) return platform::RecordIOResult(kAccessDenied);
    host::EntryAdded(*target.drive, target.folder, target.name);
    return IOResult{kNoError};
}

IOResult RemoveDirectory(TextView path) {
    host::HostTarget target = host::ResolveTarget(path);
    if (target.error != 0 || !target.IsFolder()) return platform::RecordIOResult(kPathNotFound);
    std::string hostPath = target.HostPath();
    if (IsCurrentDirectoryOfAnyDrive(hostPath)) return platform::RecordIOResult(kCurrentDirectoryRemoval);
    if (!ChangeFolderEntry(target, target.entry.hostName, true)) return platform::RecordIOResult(kAccessDenied);
    host::EntryRemoved(*target.drive, target.folder, target.entry.hostName);
    return IOResult{kNoError};
}

IOResult EraseFile(TextView name) {
    host::HostTarget target = host::ResolveTarget(name);
    if (target.error != 0) return platform::RecordIOResult(kPathNotFound);
    if (target.device != host::Device::kNone) return platform::RecordIOResult(kAccessDenied);
    if (!target.exists) return platform::RecordIOResult(kFileNotFound);
    if (target.IsFolder() || host::IsReadOnly(target.entry.info)) return platform::RecordIOResult(kAccessDenied);
    // The name itself goes, whatever it may have become: a link is never followed here.
    int folder = host::OpenBeneath(*target.drive, target.folder, O_PATH | O_DIRECTORY);
    bool erased = folder >= 0 && ::unlinkat(folder, target.entry.hostName.c_str(), 0) == 0;
    if (folder >= 0) ::close(folder);
    if (!erased) return platform::RecordIOResult(kAccessDenied);
    host::EntryRemoved(*target.drive, target.folder, target.entry.hostName);
    if (target.entry.info.st_nlink <= 1) host::NoteUsedBytes(*target.drive, -static_cast<int64_t>(target.entry.info.st_size));
    return IOResult{kNoError};
}

}  // namespace platform
