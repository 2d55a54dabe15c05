// The DOS names of host folder entries: valid 8.3 names upper-cased, every other name
// under a stable "~N" alias. An alias keeps its number while the program runs; the same
// folder contents give the same aliases at every start. Typed names reach entries here.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/backends/host/drives/table.h"

namespace host {

struct HostEntry {
    std::string hostName;
    std::string dosName;  // upper case
    struct stat info;     // of the target, links followed beneath the drive's root
    bool link = false;    // the entry is a link that stays beneath the root
};

// A folder's names belong to the drive it is reached on: which links count as its
// entries depends on that drive's root. Links that lead out of it, or nowhere, are no
// entries (unless the drive follows links).

// Files and folders of `folder` (no "." and ".."), sorted by host name, with their DOS
// names and status. False when the folder cannot be read.
bool ListHostFolder(const Drive& drive, const std::string& folder, std::vector<HostEntry>& entries);

// A valid 8.3 name (any case) that is no device: the one rule for a host entry shown
// under its own name and for a new entry made by a DOS name.
bool IsPlainDosName(const std::string& name);

// A typed name component as DOS sees it in a folder.
struct TypedName {
    bool valid = true;    // false: longer than 8.3 and cut to no valid DOS name
    std::string dosName;  // upper case: the entry's name, or the typed one cut to 8.3
    bool exists = false;
    HostEntry entry;      // when it exists
};
// A component longer than 8.3 without "*" or "?" is the entry of exactly that long host
// name (any case) when there is one, else it is cut to 8.3 as DOS cuts it. Any other
// component is the entry of that DOS name (any case). `folderStatus`, when given, is the
// folder's status just read (by the walk that reached it), which spares reading it again.
TypedName LookUpTypedName(const Drive& drive, const std::string& folder, const std::string& typed,
                          const struct stat* folderStatus = nullptr);

// This layer added or removed the entry `hostName` of `folder`, right after a lookup in
// that folder: the names are kept without reading the folder again.
void EntryAdded(const Drive& drive, const std::string& folder, const std::string& hostName);
void EntryRemoved(const Drive& drive, const std::string& folder, const std::string& hostName);
// While trusted, a table that is current is used without reading its folder's status
// (the resolutions held while a command works through a search).
void TrustCurrentTables(bool trusted);
// A program ran: every folder is read again next time.
void AllFoldersChanged();
void ForgetDosNames();

}  // namespace host
