// Starting a program: the DOS name resolved to its host file, started with execve (no
// shell) in the host folder of the current DOS directory; the terminal is handed over
// for the run and taken back afterwards.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/api/directories.h"
#include "platform/api/programs.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/interrupted_calls.h"
#include "platform/backends/host/files/names.h"
#include "platform/backends/host/files/path_resolution.h"

extern char** environ;

namespace {

bool IsSeparator(char character) { return static_cast<uint8_t>(character) <= 32; }

std::vector<std::string> SplitTail(TextView tail) {
    std::vector<std::string> words;
    std::string word;
    for (uint8_t i = 0; i < tail.Length(); ++i) {
        if (!IsSeparator(tail[i])) {
            word += tail[i];
            continue;
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A current directory removed on the host gives way to the drive's root, which becomes
// the drive's current directory: a program never starts outside the drives.
std::string StartFolder() {
    Text255 current = platform::CurrentDirectory(0);
    host::HostFolder folder = host::ResolveFolder(current.View());
    if (folder.error == 0) return folder.folder;
    host::Drive* drive = host::CurrentDrive();
    if (drive == nullptr) return std::string();
    drive->directory.clear();
    return drive->root;
}

// In the child: signals as a new program expects them, then the program itself. The
// ignored ones above all, as they would stay ignored through execve.
[[noreturn]] void RunChild(const std::string& folder, std::vector<char*>& argv) {
    const int defaults[] = {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGXFSZ,
                            SIGCHLD, SIGWINCH, SIGTERM, SIGHUP, SIGALRM, SIGCONT};
    for (int signal : defaults) ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(folder.c_str()) != 0) _exit(127);
    ::execve(argv[0], argv.data(), environ);
    _exit(127);
}

void WaitFor(pid_t child) {
    int status = 0;
    (void)host::RetryInterrupted([&] { return ::waitpid(child, &status, 0); });
}

}  // namespace

namespace platform {

void ExecuteProgram(TextView path, TextView tail) {
    host::HostTarget target = host::ResolveTarget(path);
    if (target.error != 0 || !target.exists || target.IsFolder()) return;
    std::string hostPath = target.HostPath();
    std::vector<std::string> words = SplitTail(tail.Slice(0, platform::kLongestProgramTail));
    std::vector<char*> argv;
    argv.push_back(hostPath.data());
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::string folder = StartFolder();

    std::fflush(nullptr);
    // The child sees every byte written so far.
    host::FlushAllFiles();
    host::ReleaseTerminalForChild();
    struct sigaction ignore = {}, savedInterrupt = {}, savedQuit = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, &savedInterrupt);
    ::sigaction(SIGQUIT, &ignore, &savedQuit);
    pid_t child = ::fork();
    if (child == 0) RunChild(folder, argv);
    if (child > 0) WaitFor(child);
    ::sigaction(SIGINT, &savedInterrupt, nullptr);
    ::sigaction(SIGQUIT, &savedQuit, nullptr);
    host::ReclaimTerminalAfterChild();
    host::AllFoldersChanged();
    host::ForgetResolutions();
    for (int i = 0; i < host::DriveCount(); ++i) host::DriveAt(i).usedKnown = false;
}

}  // namespace platform
