/*
 * Sends text to, and takes bytes from, either the console or the process's own descriptors, asking
 * ConsoleStarted afresh at each call.
 */
#include "platform/backends/host/files/standard_streams.h"

#include <unistd.h>

#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/files/interrupted_calls.h"

namespace host {

namespace {

void WriteAll(int descriptor, const char* bytes, size_t count) {
    while (count > 0) {
        // A pipe may take only part of the bytes, so the loop goes on from where the last write
        // stopped.
        ssize_t written = RetryInterrupted([&] { return ::write(descriptor, bytes, count); });
        // On a failure the rest is dropped and the caller is not told.
        if (written <= 0) return;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
}

}  // namespace

void WriteStandardOutputText(const char* bytes, size_t count, LineEnd end) {
    if (ConsoleStarted()) {
        if (count > 0) WriteToConsole(bytes, count);
        if (end == LineEnd::kHostOrConsole) WriteToConsole("\r\n", 2);
        return;
    }
    WriteAll(STDOUT_FILENO, bytes, count);
    if (end == LineEnd::kHostOrConsole) WriteAll(STDOUT_FILENO, "\n", 1);
}

int ReadStandardInputByte() {
    if (ConsoleStarted()) return ReadConsoleByte();
    unsigned char byte = 0;
    ssize_t got = RetryInterrupted([&byte] { return ::read(STDIN_FILENO, &byte, 1); });
    // The byte is unsigned, so 0xFF comes back as 255 and not as the -1 of the end.
    return got == 1 ? byte : -1;
}

bool StandardInputIsConsole() { return ConsoleStarted(); }

}  // namespace host
