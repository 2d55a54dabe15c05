// Current directories, creating and removing directories and erasing files.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/backends/host/drives/drives_space.h"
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
    std::string hostPath = target.folder + "/" + target.name;
    if (::mkdir(hostPath.c_str(), 0777) != 0) return platform::RecordIOResult(kAccessDenied);
    // DOS never refuses to create files in a directory, whatever the umask says.
    struct stat info;
    if (::stat(hostPath.c_str(), &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        (void)::chmod(hostPath.c_str(), (info.st_mode & 07777) | S_IRWXU);
    host::EntryAdded(target.folder, target.name);
    return IOResult{kNoError};
}

IOResult RemoveDirectory(TextView path) {
    host::HostTarget target = host::ResolveTarget(path);
    if (target.error != 0 || !target.IsFolder()) return platform::RecordIOResult(kPathNotFound);
    std::string hostPath = target.HostPath();
    if (IsCurrentDirectoryOfAnyDrive(hostPath)) return platform::RecordIOResult(kCurrentDirectoryRemoval);
    if (::rmdir(hostPath.c_str()) != 0) return platform::RecordIOResult(kAccessDenied);
    host::EntryRemoved(target.folder, target.entry.hostName);
    return IOResult{kNoError};
}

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

}  // namespace platform
