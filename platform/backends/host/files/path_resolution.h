// DOS paths resolved to host paths through the drive table and the DOS names of each
// folder on the way.
#pragma once

#include <string>

#include "core/text_view.h"
#include "platform/backends/host/drives/table.h"
#include "platform/backends/host/files/names.h"

namespace host {

enum class Device { kNone, kNull, kConsole };

struct HostFolder {
    uint16_t error = 0;        // 0, 3 path not found, 15 no such drive
    Drive* drive = nullptr;
    std::string folder;        // host path
    std::string dosPath;       // below the root, DOS names: "A\B"
    std::string expanded;      // the path as ExpandPath gives it: "C:\A\B", a final "\" kept
    bool statusKnown = false;  // `status` is the folder's, read by the walk that reached it
    struct stat status = {};
};

struct HostTarget {
    uint16_t error = 0;        // 0, 3 path not found (a missing drive, a name cut to no DOS name)
    Drive* drive = nullptr;
    std::string folder;        // host folder holding the last name
    std::string name;          // the last name as DOS sees it (LookUpTypedName), upper-cased;
                               // empty after a final "\"
    Device device = Device::kNone;
    bool exists = false;       // an entry called `name` is in the folder
    HostEntry entry;           // that entry
    size_t fullLength = 0;     // of the expanded folder, a "\" and `name`
    std::string HostPath() const { return folder + "/" + entry.hostName; }
    bool IsFolder() const { return exists && S_ISDIR(entry.info.st_mode); }
};

// The whole path as a folder. Path not found: ".." above the root, a path longer than
// a DOS name or a folder deeper than a DOS directory; nothing is ever cut to fit.
HostFolder ResolveFolder(TextView path);
// The folder part as ResolveFolder, then the last name looked up in it as typed; path
// not found when the whole name, expanded, is longer than a DOS name.
HostTarget ResolveTarget(TextView path);
// While a command runs (platform::BeginCommand to EndCommand) each folder it names is
// resolved once: the folders resolved are held by their expanded path, and the DOS
// names of a folder read in that time are trusted without reading its status again.
// Opens still resolve beneath the drive's root. Dropped when a folder is removed and
// when a program runs.
void HoldResolutions();
void ForgetResolutions();
bool HoldingResolutions();
// The host folder `folder` of `drive` opened beneath its root (O_PATH), held until the
// resolutions are dropped, so a command erasing many of its entries opens it once: the
// descriptor stays on the folder it opened, wherever a name may lead meanwhile. -1 when
// nothing is held or it cannot be opened; the caller never closes it.
int HeldFolderDescriptor(const Drive& drive, const std::string& folder);
// The DOS name of the host entry `hostName` of `folder` on `drive`, for the start directory.
bool DosNameOf(const Drive& drive, const std::string& folder, const std::string& hostName, std::string& dosName);

}  // namespace host
