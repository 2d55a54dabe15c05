// The DOS names of host folder entries: valid 8.3 names upper-cased, every other name
// under a stable "~N" alias. An alias keeps its number while the program runs; the same
// folder contents give the same aliases at every start.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace host {

struct HostEntry {
    std::string hostName;
    std::string dosName;  // upper case
    struct stat info;     // of the target, links followed; filled by listings only
};

// Files and folders of `folder` (no "." and ".."), sorted by host name, with their DOS
// names and status. False when the folder cannot be read.
bool ListHostFolder(const std::string& folder, std::vector<HostEntry>& entries);
// The entry of `folder` called `dosName` (any case); `info` is filled.
bool FindHostEntry(const std::string& folder, const std::string& dosName, HostEntry& entry);
// After this layer changed a folder, or a program ran: read it again next time.
void FolderChanged(const std::string& folder);
void AllFoldersChanged();
void ForgetDosNames();

}  // namespace host
