// Program start: the standard streams, drives from TREL_DRIVES and the command tail.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/api/program.h"
#include "platform/backends/host/drives/configuration.h"
#include "platform/backends/host/program/program_tail.h"

namespace {

constexpr uint8_t kMalformedDrives = 2;

std::string WorkingDirectory() {
    char* working = ::getcwd(nullptr, 0);
    std::string text = working != nullptr ? working : "/";
    std::free(working);
    return text;
}

// The root's parent is the root itself.
std::string ParentFolder(const std::string& folder) {
    size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return folder.substr(0, slash);
}

// A standard stream closed at the start is opened on /dev/null, read-only: otherwise
// the first pipe or file opened would take its number. Input then ends at once and
// output fails as on a full device; a program started later finds all three.
void OpenClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1) continue;
        int opened = ::open("/dev/null", O_RDONLY);
        if (opened < 0 || opened == stream) continue;
        ::dup2(opened, stream);
        ::close(opened);
    }
}

}  // namespace

namespace platform {

void StartProgram(int argumentCount, char** arguments, StartDrive startDrive) {
    OpenClosedStandardStreams();
    host::RecordCommandTail(argumentCount, arguments);
    const char* drives = std::getenv("TREL_DRIVES");
    std::string working = WorkingDirectory();
    std::string defaultRoot = startDrive == StartDrive::kParentOfStartFolder ? ParentFolder(working) : "";
    std::string error;
    if (!host::ConfigureDrives(drives != nullptr ? drives : "", working, error, defaultRoot)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::fflush(stderr);
        ExitProgram(kMalformedDrives);
    }
}

}  // namespace platform
