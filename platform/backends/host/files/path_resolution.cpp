#include "platform/backends/host/files/path_resolution.h"

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <vector>

#include "platform/backends/host/files/beneath.h"
#include "platform/backends/host/files/held_entries.h"
#include "platform/backends/host/files/host_text.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"
#include "platform/portable/wildcard.h"

namespace host {

namespace {

bool holding = false;
// Keyed by the expanded path; successful resolutions only.
std::map<std::string, HostFolder> heldFolders;
// Keyed by the drive's letter, then the host folder.
std::map<std::string, int> heldDescriptors;

// Walks the components of `below` ("A\B\", DOS names) from the drive's root.
bool WalkFolders(HostFolder& result, TextView below) {
    result.folder = result.drive->root;
    size_t start = 0;
    std::string text(below.Data(), below.Length());
    while (start < text.size()) {
        size_t end = text.find('\\', start);
        if (end == std::string::npos) end = text.size();
        std::string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty()) continue;
        TypedName typed = LookUpTypedName(*result.drive, result.folder, component, result.statusKnown ? &result.status : nullptr);
        if (!typed.exists || !S_ISDIR(typed.entry.info.st_mode)) return false;
        result.folder += "/" + typed.entry.hostName;
        result.status = typed.entry.info;
        result.statusKnown = true;
        if (!result.dosPath.empty()) result.dosPath += "\\";
        result.dosPath += typed.entry.dosName;
    }
    return true;
}

// The expanded folder without its final "\", which a root keeps.
size_t DirectoryLength(const std::string& expanded) {
    bool separatorOnly = expanded.size() > 3 && expanded.back() == '\\';
    return separatorOnly ? expanded.size() - 1 : expanded.size();
}

size_t FullLength(const std::string& expandedFolder, const std::string& name) {
    bool separated = !expandedFolder.empty() && expandedFolder.back() == '\\';
    return expandedFolder.size() + (separated || name.empty() ? 0 : 1) + name.size();
}

Device DeviceOf(TextView name) {
    if (!platform::IsDeviceName(name)) return Device::kNone;
    bool console = name.Length() >= 3 && platform::UpperAscii(name[0]) == 'C' &&
                   platform::UpperAscii(name[1]) == 'O' && platform::UpperAscii(name[2]) == 'N' &&
                   (name.Length() == 3 || name[3] == '.');
    return console ? Device::kConsole : Device::kNull;
}

}  // namespace

HostFolder ResolveFolder(TextView path) {
    HostFolder result;
    if (path.Length() > platform::kLongestDosName) {
        result.error = 3;
        return result;
    }
    char letter = platform::DriveOfPath(path, CurrentDriveLetter());
    result.drive = FindDrive(letter);
    if (result.drive == nullptr) {
        result.error = 15;
        return result;
    }
    platform::ExpandedPath expanded = platform::ExpandDosPath(path, letter, ViewOf(result.drive->directory));
    result.expanded.assign(expanded.text.Data(), expanded.text.Length());
    if (holding) {
        auto held = heldFolders.find(result.expanded);
        if (held != heldFolders.end() && held->second.drive == result.drive) return held->second;
    }
    if (expanded.climbedAboveRoot || DirectoryLength(result.expanded) > platform::kLongestDosDirectory ||
        !WalkFolders(result, expanded.text.View().Slice(3)))
        result.error = 3;
    if (holding && result.error == 0) heldFolders[result.expanded] = result;
    return result;
}

void HoldResolutions() {
    ForgetResolutions();
    holding = true;
    TrustCurrentTables(true);
}

void ForgetResolutions() {
    holding = false;
    heldFolders.clear();
    for (const auto& held : heldDescriptors) ::close(held.second);
    heldDescriptors.clear();
    ForgetAllEntries();
    TrustCurrentTables(false);
}

bool HoldingResolutions() { return holding; }

int HeldFolderDescriptor(const Drive& drive, const std::string& folder) {
    if (!holding) return -1;
    std::string key = drive.letter + folder;
    auto held = heldDescriptors.find(key);
    if (held != heldDescriptors.end()) return held->second;
    int opened = OpenBeneath(drive, folder, O_PATH | O_DIRECTORY);
    if (opened >= 0) heldDescriptors[key] = opened;
    return opened;
}

HostTarget ResolveTarget(TextView path) {
    HostTarget target;
    if (path.Length() > platform::kLongestDosName) {
        target.error = 3;
        return target;
    }
    TextView name = platform::LastNameOf(path);
    auto nameStart = static_cast<uint8_t>(path.Length() - name.Length());
    // "\NAME" names the root's entry: the folder part keeps its "\".
    HostFolder folder = ResolveFolder(nameStart == 0 ? TextView(".") : path.Slice(0, nameStart));
    target.drive = folder.drive;
    if (folder.error != 0) {
        target.error = 3;
        return target;
    }
    target.folder = folder.folder;
    for (uint8_t i = 0; i < name.Length(); ++i) target.name += platform::UpperAscii(name[i]);
    // "README." is README with an empty extension.
    bool dotEntry = target.name == "." || target.name == "..";
    if (!dotEntry && target.name.size() > 1 && target.name.back() == '.') target.name.pop_back();
    target.fullLength = FullLength(folder.expanded, target.name);
    if (target.fullLength > platform::kLongestDosName) {
        target.error = 3;
        return target;
    }
    target.device = DeviceOf(name);
    if (target.device != Device::kNone || target.name.empty()) return target;
    // No entry has "*" or "?" in its DOS name: a pattern is looked up in no listing.
    if (platform::HasWildcard(ViewOf(target.name))) return target;
    TypedName typed = LookUpTypedName(*target.drive, target.folder, target.name, folder.statusKnown ? &folder.status : nullptr);
    if (!typed.valid) target.error = 3;
    target.name = typed.dosName;
    target.exists = typed.exists;
    target.entry = typed.entry;
    return target;
}

bool DosNameOf(const Drive& drive, const std::string& folder, const std::string& hostName, std::string& dosName) {
    std::vector<HostEntry> entries;
    if (!ListHostFolder(drive, folder, entries)) return false;
    for (const HostEntry& entry : entries) {
        if (entry.hostName != hostName) continue;
        dosName = entry.dosName;
        return true;
    }
    return false;
}

}  // namespace host
