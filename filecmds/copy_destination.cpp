#include "filecmds/copy_destination.h"

#include "platform/api/directories.h"
#include "platform/api/search.h"

namespace {

using platform::OrFatal;

bool HasWildcard(TextView name) { return name.Contains('*') || name.Contains('?'); }

bool Exists(TextView name) {
    (void)platform::GetAttributes(name);
    return platform::SearchError() == 0;
}

// Creating over an existing file empties it, so only a name that is not there is tried.
bool CanBeCreated(TextView name) {
    if (Exists(name)) return false;
    platform::FileHandle file;
    if (platform::CreateFile(file, name).Failed()) return false;
    OrFatal(platform::CloseFile(file));
    OrFatal(platform::EraseFile(name));
    return true;
}

}  // namespace

DestinationKind ClassifyDestination(TextView destination) {
    // A wildcard names no one directory or file.
    if (HasWildcard(destination)) return DestinationKind::kUnusable;
    if (platform::ChangeDirectory(destination).Succeeded()) return DestinationKind::kDirectory;
    platform::FileHandle file;
    if (platform::OpenExistingFile(file, destination).Succeeded()) {
        OrFatal(platform::CloseFile(file));
        return DestinationKind::kFile;
    }
    return CanBeCreated(destination) ? DestinationKind::kFile : DestinationKind::kUnusable;
}
