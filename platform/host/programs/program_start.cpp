// Program start: the standard streams, drives from TREL_DRIVES, the command tail, the
// standard output line.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/host/drives/configuration.h"
#include "platform/host/files/standard_streams.h"
#include "platform/portable/backend.h"
#include "platform/program.h"

namespace {

// Exit code for a drive setup that ConfigureDrives refuses.
constexpr uint8_t kMalformedDrives = 2;

Text255 commandTail;

// Given a null buffer and size 0, getcwd allocates the result itself, so it must be freed here
// once copied. On failure it returns null: the text becomes "/" and free does nothing.
std::string WorkingDirectory() {
    char* working = ::getcwd(nullptr, 0);
    std::string text = working != nullptr ? working : "/";
    std::free(working);
    return text;
}

// The root's parent is the root itself.
std::string ParentFolder(const std::string& folder) {
    // "/home/games" gives "/home"; "/home" has its only slash at 0 and gives "/", not an empty
    // text.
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

void RecordTail(int count, char** arguments) {
    commandTail.Clear();
    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < count; ++i) {
        if (i > 1) commandTail.Append(' ');
        std::string argument = arguments[i];
        // Capped before the cast: a length of 256 would otherwise wrap to 0 and lose the argument.
        commandTail.Append(TextView(argument.data(), static_cast<uint8_t>(argument.size() > 255 ? 255 : argument.size())));
    }
}

}  // namespace

namespace platform {

void StartProgram(int argumentCount, char** arguments, StartDrive startDrive) {
    OpenClosedStandardStreams();
    RecordTail(argumentCount, arguments);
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

// The view points into commandTail, so it stays valid after the call.
TextView CommandTail() { return commandTail.View(); }

void WriteStandardOutputLine(TextView line) {
    host::WriteStandardOutputText(line.Data(), line.Length(), host::LineEnd::kHostOrConsole);
}

}  // namespace platform
