/*
 * Answers how much more a drive can take, working from a byte count kept in the Drive itself. The
 * first RoomLeft on a capped drive walks the whole tree to get that count, and NoteUsedBytes then
 * adjusts it without another walk. FreeDiskSpace counts afresh on each call for a capped drive and
 * asks statvfs for the others.
 */
#include "platform/backends/host/drives/drives_space.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <string>

#include "platform/api/drives.h"

namespace host {

namespace {


// lstat keeps links from being followed, so a link to a parent cannot loop. Folders that cannot be
// opened, or lie more than 64 levels down, add nothing.
uint64_t BytesUnder(const std::string& folder, int depth) {
    if (depth > 64) return 0;
    DIR* stream = ::opendir(folder.c_str());
    if (stream == nullptr) return 0;
    uint64_t total = 0;
    while (struct dirent* entry = ::readdir(stream)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string path = folder + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0) continue;
        if (S_ISREG(info.st_mode)) total += static_cast<uint64_t>(info.st_size);
        if (S_ISDIR(info.st_mode)) total += BytesUnder(path, depth + 1);
    }
    ::closedir(stream);
    return total;
}

int32_t Saturated(uint64_t value) {
    return static_cast<int32_t>(value > uint64_t{platform::kLargestFigure} ? uint64_t{platform::kLargestFigure} : value);
}

}  // namespace

void CountUsedBytes(Drive& drive) {
    if (!drive.capped) return;
    drive.usedBytes = BytesUnder(drive.root, 0);
    drive.usedKnown = true;
}

uint64_t RoomLeft(Drive& drive, uint64_t wanted) {
    if (!drive.capped) return wanted;
    if (!drive.usedKnown) CountUsedBytes(drive);
    // Files may already exceed the cap; the unsigned subtraction would then wrap.
    uint64_t room = drive.usedBytes >= drive.capacity ? 0 : drive.capacity - drive.usedBytes;
    return room < wanted ? room : wanted;
}

void NoteUsedBytes(Drive& drive, int64_t change) {
    // An uncounted change needs no note: the first count finds it on disk.
    if (!drive.capped || !drive.usedKnown) return;
    if (change < 0 && static_cast<uint64_t>(-change) > drive.usedBytes)
        drive.usedBytes = 0;
    else
        drive.usedBytes = static_cast<uint64_t>(static_cast<int64_t>(drive.usedBytes) + change);
}

}  // namespace host

namespace platform {

int32_t FreeDiskSpace(uint8_t number) {
    host::Drive* drive = host::DriveByNumber(number);
    if (drive == nullptr) return -1;
    if (drive->capped) {
        host::CountUsedBytes(*drive);
        // Room never exceeds the capacity, so asking for that much returns all of it.
        return host::Saturated(host::RoomLeft(*drive, drive->capacity));
    }
    struct statvfs figures;
    if (::statvfs(drive->root.c_str(), &figures) != 0) return 0;
    return host::Saturated(static_cast<uint64_t>(figures.f_bavail) * figures.f_frsize);
}

}  // namespace platform
