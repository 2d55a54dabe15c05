// OpenProgramFile on the host: files in the installed data folder, found from the
// program's own path so that any install prefix works.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/api/files.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/installed_data_folder.h"
#include "platform/portable/io_results.h"

namespace platform {
namespace {

// The folder of the running program; empty when the host does not say.
std::string ProgramFolder() {
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string program(path, static_cast<size_t>(length));
    return program.substr(0, program.find_last_of('/'));
}

}  // namespace

IOResult OpenProgramFile(FileHandle& file, TextView name) {
    file.handle = FileHandle::kClosed;
    std::string folder = ProgramFolder();
    if (host::kInstalledDataFolder == nullptr || folder.empty() || name.IsEmpty())
        return platform::RecordIOResult(kFileNotFound);
    std::string path = folder + "/" + host::kInstalledDataFolder + "/" + std::string(name.Data(), name.Length());
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return platform::RecordIOResult(kFileNotFound);
    host::OpenFile open;
    open.kind = host::FileKind::kHostFile;
    open.descriptor = descriptor;
    return host::AddOpenFile(std::move(open), file);
}

}  // namespace platform
