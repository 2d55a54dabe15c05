// The programs started, in front of execve(2). The child writes its line into a file
// in memory that it shares with the test process, which reads it back.
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/backends/host/testing/test_hooks.h"

extern "C" int __real_execve(const char* path, char* const arguments[], char* const environment[]);

namespace {

// A log nobody takes stops growing here.
constexpr off_t kLogLimit = 1 << 20;

const int logFile = ::memfd_create("launch log", MFD_CLOEXEC);

// syscall(2) directly: a test's own write(2) must not see the log.
void AppendToLog(const std::string& text) {
    if (logFile < 0 || ::lseek(logFile, 0, SEEK_END) > kLogLimit) return;
    ssize_t ignored = ::syscall(SYS_write, logFile, text.data(), text.size());
    (void)ignored;
}

}  // namespace

extern "C" int __wrap_execve(const char* path, char* const arguments[], char* const environment[]) {
    std::string line = path;
    for (int i = 1; arguments != nullptr && arguments[i] != nullptr; ++i) line += std::string("|") + arguments[i];
    AppendToLog(line + "\n");
    return __real_execve(path, arguments, environment);
}

namespace host {

std::string TakeLaunchLog() {
    std::string text;
    off_t size = logFile < 0 ? 0 : ::lseek(logFile, 0, SEEK_END);
    if (size <= 0) return text;
    text.resize(static_cast<size_t>(size));
    ssize_t read = ::pread(logFile, text.data(), text.size(), 0);
    text.resize(read > 0 ? static_cast<size_t>(read) : 0);
    if (::ftruncate(logFile, 0) != 0) return text;
    ::lseek(logFile, 0, SEEK_SET);
    return text;
}

}  // namespace host
