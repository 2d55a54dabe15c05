#include "platform/backends/host/program/program_end.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/api/errors.h"
#include "platform/api/program.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/standard_streams.h"
#include "platform/backends/host/program/process_end.h"
#include "platform/portable/text_bytes.h"

namespace {

platform::CleanUp cleanUp = nullptr;
bool consoleWriteFailed = false;
bool endingThroughSignal = false;

// Taken before it runs, so a clean-up that ends the program is not run twice.
void RunCleanUp() {
    platform::CleanUp pending = cleanUp;
    cleanUp = nullptr;
    if (pending != nullptr) pending();
}

// What every way out does before the process ends.
void FinishProgram() {
    RunCleanUp();
    // Bytes held back reach their files, as DOS closes a program's files at its end.
    host::FlushAllFiles();
    host::RestoreTerminal();
    std::fflush(stdout);
}

void WriteToStandardError(const std::string& text) {
    std::string line = text + "\n";
    ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    (void)ignored;
}

}  // namespace

namespace host {

void EndThroughSignal(int signalNumber) {
    endingThroughSignal = true;
    FinishProgram();
    EndProcessThroughSignal(signalNumber);
}

void ConsoleWriteFailed() {
    if (consoleWriteFailed || endingThroughSignal) return;
    consoleWriteFailed = true;
    platform::FatalIOError(platform::kDiskWriteError);
}

}  // namespace host

namespace platform {

void SetCleanUp(CleanUp routine) { cleanUp = routine; }

void ExitProgram(uint8_t code) {
    FinishProgram();
    host::EndProcess(code);
}

void ShowFatalErrorLine(TextView line) {
    // The console cannot show what ended it.
    if (consoleWriteFailed) {
        WriteToStandardError(std::string(line.Data(), line.Length()));
        return;
    }
    host::WriteStandardOutputText(line.Data(), line.Length(), host::LineEnd::kHostOrConsole);
}

}  // namespace platform
