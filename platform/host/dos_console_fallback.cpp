// Stand-ins until the console half is linked; its definitions replace these.
#include <unistd.h>

#include "platform/host/terminal_handoff.h"

namespace host {

__attribute__((weak)) bool ConsoleStarted() { return false; }
__attribute__((weak)) void ReleaseTerminalForChild() {}
__attribute__((weak)) void ReclaimTerminalAfterChild() {}
__attribute__((weak)) void WriteToConsole(const char* bytes, size_t count) {
    if (::write(STDOUT_FILENO, bytes, count) < 0) return;
}
__attribute__((weak)) int ReadConsoleByte() { return -1; }
__attribute__((weak)) void RestoreTerminal() {}

}  // namespace host
