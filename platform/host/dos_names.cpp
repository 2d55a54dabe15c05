/*
 * Gives the entries of each host folder DOS names and finds entries by those names, with one
 * two-way table per folder path. Both listing and lookup go through CurrentNames, which checks the
 * folder's status and, where needed, reads the directory and reconciles the table with it. A
 * listing reads the directory each time, while a lookup may be answered from a settled table.
 * Change notices only mark tables as unsettled, so names already given survive the next read;
 * ForgetDosNames drops them altogether.
 */
#include "platform/host/dos_names.h"

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/short_names.h"

namespace host {

namespace {

// A folder's names as this run has given them. A table read when the folder's change
// time was at least a second old stays valid while that time is unchanged: any later
// change would show a newer time.
struct FolderNames {
    // The two maps mirror each other: a pair is added to both or removed from both, otherwise a
    // DOS name would stay taken or lead to a vanished entry.
    std::map<std::string, std::string> dosByHost;
    std::map<std::string, std::string> hostByDos;
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified = {};
    bool settled = false;
};

std::map<std::string, FolderNames> folders;

TextView ViewOf(const std::string& text) {
    // The view's length is one byte, so longer text is cut at 255. A caller that cares about the
    // full length must test the string itself, as PlainNameFits does.
    return TextView(text.data(), static_cast<uint8_t>(text.size() > 255 ? 255 : text.size()));
}

std::string UpperCopy(const std::string& text) {
    std::string upper = text;
    for (char& character : upper) character = platform::UpperAscii(character);
    return upper;
}

bool IsListedType(unsigned char type) { return type == DT_REG || type == DT_DIR; }

bool ReadNames(const std::string& folder, std::vector<std::string>& names) {
    DIR* stream = ::opendir(folder.c_str());
    if (stream == nullptr) return false;
    while (struct dirent* entry = ::readdir(stream)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Symbolic links, and entries whose type the file system does not report, are judged by
        // their target. Dangling links, devices and sockets are left out.
        if (!IsListedType(entry->d_type)) {
            struct stat info;
            if (::stat((folder + "/" + name).c_str(), &info) != 0) continue;
            if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) continue;
        }
        names.push_back(name);
    }
    ::closedir(stream);
    // Directory order is arbitrary; sorting makes alias numbers depend on the names alone.
    std::sort(names.begin(), names.end());
    return true;
}

bool PlainNameFits(const std::string& hostName) {
    TextView view = ViewOf(hostName);
    return hostName.size() <= 12 && platform::IsValidShortName(view) && !platform::IsDeviceName(view);
}

std::string FreeAlias(const std::string& hostName, const FolderNames& table) {
    platform::AliasStem stem =
        platform::MakeAliasStem(hostName.data(), static_cast<uint16_t>(std::min<size_t>(hostName.size(), 65535)));
    for (uint16_t number = 1;; ++number) {
        ShortText<12> alias = platform::MakeAlias(stem, number);
        std::string candidate(alias.Data(), alias.Length());
        if (table.hostByDos.count(candidate) == 0) return candidate;
    }
}

void Assign(FolderNames& table, const std::string& hostName, const std::string& dosName) {
    table.dosByHost[hostName] = dosName;
    table.hostByDos[dosName] = hostName;
}

// Vanished entries give their names back; new ones take plain names first, then the
// lowest free alias numbers, each in host-name order.
void Refresh(FolderNames& table, const std::vector<std::string>& names) {
    std::set<std::string> present(names.begin(), names.end());
    for (auto it = table.dosByHost.begin(); it != table.dosByHost.end();) {
        if (present.count(it->first) != 0) {
            ++it;
            continue;
        }
        // The DOS name is read through the iterator, so this erase has to come before the one that
        // invalidates it.
        table.hostByDos.erase(it->second);
        it = table.dosByHost.erase(it);
    }
    std::vector<const std::string*> needAlias;
    for (const std::string& name : names) {
        if (table.dosByHost.count(name) != 0) continue;
        std::string plain = UpperCopy(name);
        // Names differing only in case compete for one DOS name. "README" sorts before "readme"
        // and takes README; the other gets an alias. A new name also yields to an alias given out
        // earlier.
        if (PlainNameFits(name) && table.hostByDos.count(plain) == 0)
            Assign(table, name, plain);
        else
            needAlias.push_back(&name);
    }
    // Each alias is entered before the next is sought, so two long names with the same stem get
    // different numbers.
    for (const std::string* name : needAlias) Assign(table, *name, FreeAlias(*name, table));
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
    // Whole seconds are subtracted, so a difference of 1 may be a mere instant, as from 10.9 to
    // 11.0. A difference of 2 means more than one second has passed, as from 10.9 to 12.0.
    table.settled = now.tv_sec - info.st_mtim.tv_sec >= 2;
}

// The folder's table, read again unless it is known to be current.
FolderNames* CurrentNames(const std::string& folder, std::vector<std::string>* names) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
    FolderNames& table = folders[folder];
    // A listing needs the names themselves, which the table does not keep in list form, so it
    // skips this shortcut.
    if (names == nullptr && table.settled && SameStatus(table, info)) return &table;
    std::vector<std::string> read;
    std::vector<std::string>& list = names != nullptr ? *names : read;
    if (!ReadNames(folder, list)) return nullptr;
    Refresh(table, list);
    // The status dates from before the read. A change made during the read that moves the folder's
    // time therefore fails SameStatus at the next lookup.
    NoteStatus(table, info);
    return &table;
}

}  // namespace

bool ListHostFolder(const std::string& folder, std::vector<HostEntry>& entries) {
    std::vector<std::string> names;
    FolderNames* table = CurrentNames(folder, &names);
    if (table == nullptr) return false;
    entries.clear();
    for (const std::string& name : names) {
        HostEntry entry;
        // An entry removed since the directory was read is skipped and does not fail the listing.
        if (::stat((folder + "/" + name).c_str(), &entry.info) != 0) continue;
        entry.hostName = name;
        entry.dosName = table->dosByHost[name];
        entries.push_back(std::move(entry));
    }
    return true;
}

bool FindHostEntry(const std::string& folder, const std::string& dosName, HostEntry& entry) {
    FolderNames* table = CurrentNames(folder, nullptr);
    if (table == nullptr) return false;
    auto found = table->hostByDos.find(UpperCopy(dosName));
    if (found == table->hostByDos.end()) return false;
    if (::stat((folder + "/" + found->second).c_str(), &entry.info) != 0) {
        // The table named an entry that can no longer be reached, so the next lookup reads the
        // folder again.
        table->settled = false;
        return false;
    }
    entry.hostName = found->second;
    entry.dosName = found->first;
    return true;
}

void FolderChanged(const std::string& folder) {
    auto found = folders.find(folder);
    // The maps stay, because clearing them could renumber aliases a program already holds.
    if (found != folders.end()) found->second.settled = false;
}

void AllFoldersChanged() {
    for (auto& folder : folders) folder.second.settled = false;
}

void ForgetDosNames() { folders.clear(); }

}  // namespace host
