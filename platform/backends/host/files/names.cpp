#include "platform/backends/host/files/names.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>

#include "platform/api/paths.h"
#include "platform/backends/host/files/beneath.h"
#include "platform/backends/host/files/held_entries.h"
#include "platform/backends/host/files/host_text.h"
#include "platform/backends/host/files/short_aliases.h"
#include "platform/backends/host/files/table_room.h"
#include "platform/portable/short_names.h"
#include "platform/portable/wildcard.h"

namespace host {

namespace {

constexpr uint32_t kLastAliasNumber = 65535;

struct Naming {
    std::string dosName;
    uint16_t aliasNumber = 0;  // 0: the plain name
};

// A folder's names as this run has given them, with the folder status they match.
// While that status is unchanged the names found are trusted. A miss is trusted only
// when the table is settled: read when the change time was at least two seconds old,
// any later change shows a newer time. Otherwise a change made in the same clock tick
// could hide behind the same time, and a miss reads the folder again. After this
// layer's own change the table holds it, and a miss is trusted while the folder shows
// the status noted after that change: reading again there would make every copy into
// a folder of N files cost N more.
struct FolderNames {
    std::unordered_map<std::string, Naming> namingByHost;
    std::unordered_map<std::string, std::string> hostByDos;
    // Host names longer than 8.3, upper-cased; case twins in the order they came.
    std::multimap<std::string, std::string> longHostByUpper;
    // Per alias stem, the lowest number that may be free.
    std::map<std::string, uint32_t> freeAliasFrom;
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified = {};
    bool current = false;
    bool settled = false;
    bool followsOwnChange = false;
    uint32_t checkedInSpell = 0;
};

// Keyed by TableKey: the drive's letter, then the host folder.
// Never destroyed: freeing every name of a large folder at the program's end only costs time.
std::map<std::string, FolderNames>& folders = *new std::map<std::string, FolderNames>;
bool tablesTrusted = false;
// Counts the spells of trust: a table is trusted only once its status was read in this one.
uint32_t trustSpell = 0;

std::string TableKey(const Drive& drive, const std::string& folder) { return drive.letter + folder; }

std::string UpperCopy(const std::string& text) {
    std::string upper = text;
    for (char& character : upper) character = platform::UpperAscii(character);
    return upper;
}

bool IsLongName(const std::string& name) { return platform::IsLongerThanShortName(ViewOf(name)); }

bool IsListedType(unsigned char type) { return type == DT_REG || type == DT_DIR; }

struct FolderItem {
    std::string hostName;
    unsigned char type;
    uint64_t front;  // the name's first 8 bytes, big-endian: most orders end there
};

uint64_t FrontOf(const char* name) {
    uint64_t front = 0;
    int taken = 0;
    for (; taken < 8 && name[taken] != '\0'; ++taken) front = front << 8 | static_cast<unsigned char>(name[taken]);
    return front << (8 * (8 - taken));
}

// The names' order as std::string compares them, byte by byte without sign.
void SortItems(std::vector<FolderItem>& items) {
    std::vector<uint32_t> order(items.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&items](uint32_t left, uint32_t right) {
        const FolderItem& a = items[left];
        const FolderItem& b = items[right];
        return a.front != b.front ? a.front < b.front : a.hostName < b.hostName;
    });
    std::vector<FolderItem> sorted;
    sorted.reserve(items.size());
    for (uint32_t place : order) sorted.push_back(std::move(items[place]));
    items.swap(sorted);
}

// The folder's names and kinds as its stream gives them, "." and ".." left out.
void ReadItems(DIR* stream, std::vector<FolderItem>& items) {
    while (struct dirent* entry = ::readdir(stream)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        items.push_back(FolderItem{name, entry->d_type, FrontOf(name)});
    }
}

// The folder's files and folders, sorted by host name, read through the folder opened
// beneath the drive's root. With `withStatus` each one's status is read; without it
// only entries of other kinds (links) are looked at, to see whether they count. The
// names are sorted before the entries are made, so that each entry is made once, in place.
bool ReadNames(const Drive& drive, const std::string& folder, std::vector<HostEntry>& found, bool withStatus) {
    int descriptor = OpenBeneath(drive, folder, O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;
    DIR* stream = ::fdopendir(descriptor);
    if (stream == nullptr) {
        ::close(descriptor);
        return false;
    }
    std::vector<FolderItem> items;
    ReadItems(stream, items);
    SortItems(items);
    found.reserve(found.size() + items.size());
    std::string path;
    for (FolderItem& item : items) {
        HostEntry entry;
        entry.hostName = std::move(item.hostName);
        if (withStatus || !IsListedType(item.type)) {
            BuildHostPath(path, folder, entry.hostName);
            if (!EntryStatusBeneath(drive, descriptor, entry.hostName, path, entry.info, entry.link)) continue;
            if (!S_ISREG(entry.info.st_mode) && !S_ISDIR(entry.info.st_mode)) continue;
        }
        found.push_back(std::move(entry));
    }
    ::closedir(stream);
    return true;
}

host::AliasStem StemOf(const std::string& hostName) {
    return host::MakeAliasStem(hostName.data(), static_cast<uint16_t>(std::min<size_t>(hostName.size(), 65535)));
}

std::string StemKey(const host::AliasStem& stem) {
    return std::string(stem.name.Data(), stem.name.Length()) + "." +
           std::string(stem.extension.Data(), stem.extension.Length());
}

// The lowest free number of the name's stem, counted on from the last one given, so a
// folder of many names of one stem is numbered in one pass. 0 when none is left.
uint16_t TakeAlias(const std::string& hostName, FolderNames& table, std::string& alias) {
    host::AliasStem stem = StemOf(hostName);
    uint32_t& from = table.freeAliasFrom.emplace(StemKey(stem), 1).first->second;
    for (uint32_t number = from; number <= kLastAliasNumber; ++number) {
        ShortText<12> made = host::MakeAlias(stem, static_cast<uint16_t>(number));
        alias.assign(made.Data(), made.Length());
        if (table.hostByDos.count(alias) != 0) continue;
        from = number + 1;
        return static_cast<uint16_t>(number);
    }
    from = kLastAliasNumber + 1;
    return 0;
}

void Assign(FolderNames& table, const std::string& hostName, const Naming& naming) {
    table.namingByHost[hostName] = naming;
    table.hostByDos[naming.dosName] = hostName;
    if (IsLongName(hostName)) table.longHostByUpper.emplace(UpperCopy(hostName), hostName);
}

// A plain name is never a long one: its two names are noted without Assign's checks.
bool TakePlainName(FolderNames& table, const std::string& hostName) {
    if (!IsPlainDosName(hostName)) return false;
    auto taken = table.hostByDos.try_emplace(UpperCopy(hostName), hostName);
    if (!taken.second) return false;
    table.namingByHost[hostName] = Naming{taken.first->first, 0};
    return true;
}

void GiveAlias(FolderNames& table, const std::string& hostName) {
    Naming naming;
    naming.aliasNumber = TakeAlias(hostName, table, naming.dosName);
    // Past the last number a name stays out of sight rather than share an alias.
    if (naming.aliasNumber != 0) Assign(table, hostName, naming);
}

// The entry's names go back: its alias number is free again for its stem.
void Forget(FolderNames& table, std::unordered_map<std::string, Naming>::iterator named) {
    const std::string& hostName = named->first;
    table.hostByDos.erase(named->second.dosName);
    if (named->second.aliasNumber != 0) {
        uint32_t& from = table.freeAliasFrom.emplace(StemKey(StemOf(hostName)), 1).first->second;
        from = std::min<uint32_t>(from, named->second.aliasNumber);
    }
    auto twins = table.longHostByUpper.equal_range(UpperCopy(hostName));
    for (auto twin = twins.first; twin != twins.second; ++twin) {
        if (twin->second != hostName) continue;
        table.longHostByUpper.erase(twin);
        break;
    }
    table.namingByHost.erase(named);
}

// Vanished entries give their names back; new ones take plain names first, then the
// lowest free alias numbers, each in host-name order. `found` is sorted (ReadNames).
void Refresh(FolderNames& table, const std::vector<HostEntry>& found) {
    auto byName = [](const HostEntry& entry, const std::string& name) { return entry.hostName < name; };
    for (auto it = table.namingByHost.begin(); it != table.namingByHost.end();) {
        auto next = std::next(it);
        auto place = std::lower_bound(found.begin(), found.end(), it->first, byName);
        if (place == found.end() || place->hostName != it->first) Forget(table, it);
        it = next;
    }
    // A first reading sizes the tables once rather than growing them name by name.
    MakeRoomFor(table.namingByHost, found.size());
    MakeRoomFor(table.hostByDos, found.size());
    std::vector<const std::string*> needAlias;
    for (const HostEntry& entry : found) {
        if (table.namingByHost.count(entry.hostName) != 0) continue;
        if (!TakePlainName(table, entry.hostName)) needAlias.push_back(&entry.hostName);
    }
    for (const std::string* name : needAlias) GiveAlias(table, *name);
}

bool SameStatus(const FolderNames& table, const struct stat& info) {
    return table.device == info.st_dev && table.inode == info.st_ino &&
           table.modified.tv_sec == info.st_mtim.tv_sec && table.modified.tv_nsec == info.st_mtim.tv_nsec;
}

void NoteStatus(FolderNames& table, const struct stat& info) {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    table.device = info.st_dev;
    table.inode = info.st_ino;
    table.modified = info.st_mtim;
    table.current = true;
    table.settled = now.tv_sec - info.st_mtim.tv_sec >= 2;
    table.checkedInSpell = trustSpell;
}

FolderNames* ReadFolder(const Drive& drive, const std::string& folder, const struct stat& info,
                        std::vector<HostEntry>& found, bool withStatus) {
    if (!ReadNames(drive, folder, found, withStatus)) return nullptr;
    FolderNames& table = folders[TableKey(drive, folder)];
    Refresh(table, found);
    NoteStatus(table, info);
    table.followsOwnChange = false;
    return &table;
}

// The folder's table, read again unless its status is the one it matches, or when
// `reread`.
FolderNames* CurrentNames(const Drive& drive, const std::string& folder, bool reread, const struct stat* status) {
    if (tablesTrusted && !reread) {
        auto known = folders.find(TableKey(drive, folder));
        if (known != folders.end() && known->second.current && known->second.checkedInSpell == trustSpell)
            return &known->second;
    }
    struct stat info;
    if (status != nullptr && !reread) info = *status;
    else if (::stat(folder.c_str(), &info) != 0) return nullptr;
    if (!S_ISDIR(info.st_mode)) return nullptr;
    auto known = folders.find(TableKey(drive, folder));
    if (!reread && known != folders.end() && known->second.current && SameStatus(known->second, info)) {
        known->second.checkedInSpell = trustSpell;
        return &known->second;
    }
    std::vector<HostEntry> found;
    return ReadFolder(drive, folder, info, found, false);
}

// Fills `entry` from the host name `FindName` picks in the table. A miss, or a name whose
// file has gone, reads an unsettled folder again once.
template <typename FindName>
bool FindEntry(const Drive& drive, const std::string& folder, FindName findName, HostEntry& entry,
               const struct stat* folderStatus) {
    for (bool reread : {false, true}) {
        FolderNames* table = CurrentNames(drive, folder, reread, folderStatus);
        if (table == nullptr) return false;
        const std::string* hostName = findName(*table);
        std::string path = hostName == nullptr ? std::string() : folder + "/" + *hostName;
        if (hostName != nullptr && (KnownEntryStatus(path, entry.info, entry.link) ||
                                    EntryStatusBeneath(drive, AT_FDCWD, path, path, entry.info, entry.link))) {
            entry.hostName = *hostName;
            entry.dosName = table->namingByHost[*hostName].dosName;
            return true;
        }
        if (hostName != nullptr) table->current = false;
        else if (table->settled || table->followsOwnChange) return false;
    }
    return false;
}

// The entry of `folder` called `dosName` (any case).
bool FindHostEntry(const Drive& drive, const std::string& folder, const std::string& dosName, HostEntry& entry,
                   const struct stat* folderStatus) {
    std::string upper = UpperCopy(dosName);
    return FindEntry(drive, folder, [&upper](FolderNames& table) -> const std::string* {
        auto found = table.hostByDos.find(upper);
        return found == table.hostByDos.end() ? nullptr : &found->second;
    }, entry, folderStatus);
}

// The name DOS keeps of a longer one: 8 characters before the first dot, 3 after it.
std::string CutToShortName(const std::string& upper) {
    platform::FileNameParts parts = platform::SplitFileName(ViewOf(upper));
    return std::string(parts.name.Data(), parts.name.Length()) +
           std::string(parts.extension.Data(), parts.extension.Length());
}

// After this layer's own change: the table follows it, when it was current.
FolderNames* TableToFollow(const Drive& drive, const std::string& folder) {
    auto known = folders.find(TableKey(drive, folder));
    if (known == folders.end() || !known->second.current) return nullptr;
    // Trusted, the table needs no new status: the status it keeps is older than the
    // folder's, so the first look after the command reads the folder again.
    if (tablesTrusted && known->second.checkedInSpell == trustSpell) {
        known->second.followsOwnChange = true;
        return &known->second;
    }
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) {
        known->second.current = false;
        return nullptr;
    }
    NoteStatus(known->second, info);
    known->second.followsOwnChange = true;
    return &known->second;
}

}  // namespace

bool IsPlainDosName(const std::string& name) {
    TextView view = ViewOf(name);
    return name.size() <= 12 && platform::IsValidShortName(view) && !platform::IsDeviceName(view);
}

bool ListHostFolder(const Drive& drive, const std::string& folder, std::vector<HostEntry>& entries) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    entries.clear();
    FolderNames* table = ReadFolder(drive, folder, info, entries, true);
    if (table == nullptr) return false;
    // The entries without a name (past the last alias) leave in place: no second list.
    ExpectEntries(entries.size());
    size_t kept = 0;
    std::string path;
    for (HostEntry& entry : entries) {
        auto named = table->namingByHost.find(entry.hostName);
        if (named == table->namingByHost.end()) continue;
        entry.dosName = named->second.dosName;
        BuildHostPath(path, folder, entry.hostName);
        NoteEntryStatus(path, entry.info, entry.link);
        if (&entries[kept] != &entry) entries[kept] = std::move(entry);
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    return true;
}

TypedName LookUpTypedName(const Drive& drive, const std::string& folder, const std::string& typed,
                          const struct stat* folderStatus) {
    TypedName result;
    std::string upper = UpperCopy(typed);
    if (!IsLongName(typed) || platform::HasWildcard(ViewOf(typed))) {
        result.dosName = upper;
        result.exists = FindHostEntry(drive, folder, upper, result.entry, folderStatus);
        return result;
    }
    result.exists = FindEntry(drive, folder, [&upper](FolderNames& table) -> const std::string* {
        // The first of case twins: lower_bound, as find may give any of them.
        auto found = table.longHostByUpper.lower_bound(upper);
        return found == table.longHostByUpper.end() || found->first != upper ? nullptr : &found->second;
    }, result.entry, folderStatus);
    if (result.exists) {
        result.dosName = result.entry.dosName;
        return result;
    }
    result.dosName = CutToShortName(upper);
    result.valid = platform::CutsToValidShortName(ViewOf(upper));
    if (result.valid) result.exists = FindHostEntry(drive, folder, result.dosName, result.entry, folderStatus);
    return result;
}

void EntryAdded(const Drive& drive, const std::string& folder, const std::string& hostName) {
    FolderNames* table = TableToFollow(drive, folder);
    if (table == nullptr || table->namingByHost.count(hostName) != 0) return;
    if (!TakePlainName(*table, hostName)) GiveAlias(*table, hostName);
}

void EntryRemoved(const Drive& drive, const std::string& folder, const std::string& hostName) {
    FolderNames* table = TableToFollow(drive, folder);
    if (table == nullptr) return;
    auto named = table->namingByHost.find(hostName);
    if (named != table->namingByHost.end()) Forget(*table, named);
}

void TrustCurrentTables(bool trusted) {
    if (trusted && !tablesTrusted) ++trustSpell;
    tablesTrusted = trusted;
}

void AllFoldersChanged() {
    for (auto& folder : folders) folder.second.current = false;
}

void ForgetDosNames() { folders.clear(); }

}  // namespace host
