#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/host/dos_file_table.h"
#include "platform/host/dos_standard_streams.h"
#include "platform/host/terminal_handoff.h"
#include "platform/host/test_hooks.h"

namespace {

host::ExitHandler exitHandler = nullptr;

}  // namespace

namespace host {

void SetExitHandler(ExitHandler handler) { exitHandler = handler; }

}  // namespace host

namespace platform {

void ExitProgram(uint8_t code) {
    // Bytes held back reach their files, as DOS closes a program's files at its end.
    host::FlushAllFiles();
    host::RestoreTerminal();
    std::fflush(stdout);
    if (exitHandler != nullptr) exitHandler(code);
    std::exit(code);
}

void FatalIOError(uint16_t code) {
    std::string text = "Runtime error " + std::to_string(code);
    host::WriteStandardOutputText(text.data(), text.size(), host::LineEnd::kHostOrConsole);
    ExitProgram(static_cast<uint8_t>(code & 255));
}

}  // namespace platform
