// Directory searches: the listing is taken at FindFirstEntry (volume label, "." and
// "..", then the entries sorted by DOS name) and handed out by FindNextEntry.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/api/search.h"
#include "platform/backends/host/files/beneath.h"
#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/file_time.h"
#include "platform/backends/host/files/held_entries.h"
#include "platform/backends/host/files/host_text.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/backends/host/files/search.h"
#include "platform/portable/wildcard_match.h"
#include "platform/portable/io_results.h"
#include "platform/portable/short_names.h"

namespace {

using platform::SearchRecord;

struct FoundEntry {
    std::string name;
    uint8_t attributes;
    uint32_t packedTime;
    int32_t size;
};

struct Listing {
    std::vector<FoundEntry> entries;
    size_t next = 0;
};

// Searches abandoned before their end are dropped, oldest first, past this many.
constexpr size_t kOpenSearchLimit = 64;

std::map<uint16_t, Listing> listings;
std::deque<uint16_t> openOrder;
uint16_t lastHandle = 0;

using host::ViewOf;

void FreeListing(uint16_t handle) {
    if (handle == 0) return;
    listings.erase(handle);
    openOrder.erase(std::remove(openOrder.begin(), openOrder.end(), handle), openOrder.end());
}

uint16_t StoreListing(Listing&& listing) {
    while (openOrder.size() >= kOpenSearchLimit) FreeListing(openOrder.front());
    do {
        ++lastHandle;
    } while (lastHandle == 0 || listings.count(lastHandle) != 0);
    listings[lastHandle] = std::move(listing);
    openOrder.push_back(lastHandle);
    return lastHandle;
}

// Hidden, system and directory entries only when the mask asks for each of their bits.
bool MaskAdmits(uint8_t mask, uint8_t attributes) {
    uint8_t special = attributes & (platform::kHidden | platform::kSystem | platform::kDirectory);
    return (special & ~mask) == 0;
}

// The label as an entry name: a "." after its 8th character.
std::string LabelEntryName(const std::string& label) {
    if (label.size() <= 8) return label;
    return label.substr(0, 8) + "." + label.substr(8);
}

FoundEntry EntryFromStatus(const std::string& name, const struct stat& info) {
    FoundEntry found;
    found.name = name;
    found.attributes = 0;
    found.packedTime = host::PackDosTime(info.st_mtim.tv_sec);
    bool file = S_ISREG(info.st_mode);
    found.size = file ? static_cast<int32_t>(std::min<int64_t>(info.st_size, platform::kLargestFigure)) : 0;
    return found;
}

void AddLabel(Listing& listing, const host::Drive& drive, const std::string& folder, TextView pattern) {
    if (drive.label.empty()) return;
    std::string name = LabelEntryName(drive.label);
    if (!platform::MatchesWildcard(pattern, ViewOf(name))) return;
    struct stat info;
    FoundEntry label{name, platform::kVolumeLabel, 0, 0};
    if (::stat(folder.c_str(), &info) == 0) label.packedTime = host::PackDosTime(info.st_mtim.tv_sec);
    listing.entries.push_back(label);
}

void AddDotEntries(Listing& listing, const host::Drive& drive, const std::string& folder, TextView pattern) {
    const char* names[] = {".", ".."};
    const std::string paths[] = {folder, folder + "/.."};
    for (int i = 0; i < 2; ++i) {
        if (!platform::MatchesWildcard(pattern, TextView(names[i], static_cast<uint8_t>(i + 1)))) continue;
        struct stat info;
        if (!host::StatusBeneath(drive, paths[i], info)) continue;
        FoundEntry dot = EntryFromStatus(names[i], info);
        dot.attributes = platform::kDirectory;
        listing.entries.push_back(dot);
    }
}

// The entry's attributes through the folder opened beneath the root: its own name, not
// followed, or for a link, what it leads to beneath the root.
// `path` is the entry's host path.
uint8_t EntryAttributes(const host::Drive& drive, int folder, const std::string& path, const host::HostEntry& entry) {
    if (drive.followLinks) return host::ReadDosAttributes(path, entry.info);
    int target = entry.link ? host::OpenBeneath(drive, path, O_PATH) : -1;
    if (target < 0) {
        uint8_t attributes = host::ReadDosAttributesAt(folder, entry.hostName, entry.info);
        if (!entry.link) host::NoteStoredBits(path, attributes);
        return attributes;
    }
    uint8_t attributes = host::ReadDosAttributes(host::DescriptorPath(target), entry.info);
    ::close(target);
    return attributes;
}

void AddFolderEntries(Listing& listing, const host::Drive& drive, const std::string& folder, TextView pattern,
                      uint8_t mask) {
    std::vector<host::HostEntry> entries;
    if (!host::ListHostFolder(drive, folder, entries)) return;
    int opened = drive.followLinks ? -1 : host::OpenBeneath(drive, folder, O_PATH | O_DIRECTORY);
    if (opened < 0 && !drive.followLinks) return;
    std::vector<FoundEntry> found;
    found.reserve(entries.size());
    std::string path;
    for (const host::HostEntry& entry : entries) {
        if (!platform::MatchesWildcard(pattern, ViewOf(entry.dosName))) continue;
        FoundEntry item = EntryFromStatus(entry.dosName, entry.info);
        host::BuildHostPath(path, folder, entry.hostName);
        item.attributes = EntryAttributes(drive, opened, path, entry);
        if (MaskAdmits(mask, item.attributes)) found.push_back(std::move(item));
    }
    if (opened >= 0) ::close(opened);
    // Plain names come in the host names' order already, which is the DOS names'.
    auto byName = [](const FoundEntry& left, const FoundEntry& right) { return left.name < right.name; };
    if (!std::is_sorted(found.begin(), found.end(), byName)) std::sort(found.begin(), found.end(), byName);
    if (listing.entries.empty()) listing.entries.swap(found);
    else listing.entries.insert(listing.entries.end(), found.begin(), found.end());
}

void Fill(SearchRecord& record, const FoundEntry& entry) {
    record.name = ViewOf(entry.name);
    record.attributes = entry.attributes;
    record.packedTime = entry.packedTime;
    record.size = entry.size;
}

// Hands out the listing's next entry, or ends the search with `endCode`.
void NextFromListing(SearchRecord& record, int16_t endCode) {
    auto found = listings.find(record.searchHandle);
    if (found == listings.end() || found->second.next >= found->second.entries.size()) {
        FreeListing(record.searchHandle);
        record.searchHandle = 0;
        platform::SetSearchError(endCode);
        return;
    }
    Fill(record, found->second.entries[found->second.next++]);
    platform::SetSearchError(platform::kNoError);
}

}  // namespace

namespace host {

void ForgetSearches() {
    listings.clear();
    openOrder.clear();
}

}  // namespace host

namespace platform {

void FindFirstEntry(TextView pattern, uint8_t attributeMask, SearchRecord& record) {
    FreeListing(record.searchHandle);
    record.searchHandle = 0;
    host::HostTarget target = host::ResolveTarget(pattern);
    if (target.error != 0) return platform::SetSearchError(kPathNotFound);
    TextView name = ViewOf(target.name);
    Listing listing;
    bool root = target.folder == target.drive->root;
    if (!name.IsEmpty()) {
        if ((attributeMask & kVolumeLabel) != 0 && root) AddLabel(listing, *target.drive, target.folder, name);
        if (attributeMask != kVolumeLabel) {
            if ((attributeMask & kDirectory) != 0 && !root) AddDotEntries(listing, *target.drive, target.folder, name);
            AddFolderEntries(listing, *target.drive, target.folder, name, attributeMask);
        }
    }
    record.searchHandle = StoreListing(std::move(listing));
    NextFromListing(record, kFileNotFound);
}

void FindNextEntry(SearchRecord& record) { NextFromListing(record, kNoMoreFiles); }

}  // namespace platform
