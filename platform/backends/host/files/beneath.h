// Host entries reached beneath their drive's folder only: a link is followed while it
// stays inside the drive's folder, never out of it, unless the drive follows links.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/backends/host/drives/table.h"

namespace host {

// Opens `hostPath` (the drive's root, then "/" and names) with open(2) `flags`, each link
// on the way followed only while it stays beneath the root, checked by the kernel as it
// opens, so a link changed meanwhile cannot lead out. A final link is never created
// through: O_CREAT goes with O_EXCL. -1 with errno set (EXDEV for a way out).
int OpenBeneath(const Drive& drive, const std::string& hostPath, int flags, mode_t mode = 0);
// As OpenBeneath for `hostPath`, the entry `name` of the folder held open as `folder`
// (opened beneath the root, or -1): resolved from that folder, beneath it, and from the
// root as OpenBeneath does where a link leads out of that folder or the name is missing.
int OpenInFolderBeneath(const Drive& drive, int folder, const std::string& name, const std::string& hostPath, int flags,
                        mode_t mode = 0);
// The status of what `hostPath` leads to, beneath the root.
bool StatusBeneath(const Drive& drive, const std::string& hostPath, struct stat& info);
// The status of the entry `hostPath`, also reached as `name` from the open folder
// `folder` (or AT_FDCWD and the whole path), as listings show it: the entry's own when
// it is no link, else what the link leads to beneath the root (`link` set); false for a
// link that leads out or nowhere.
bool EntryStatusBeneath(const Drive& drive, int folder, const std::string& name, const std::string& hostPath,
                        struct stat& info, bool& link);
// A path naming the open descriptor's file, for calls that take paths only.
std::string DescriptorPath(int descriptor);

}  // namespace host
