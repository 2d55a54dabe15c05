#include "platform/backends/host/files/beneath.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <deque>
#include <vector>

namespace host {

namespace {

// Links followed on one way before it counts as a loop, as the kernel counts.
constexpr int kLongestLinkChain = 40;

enum class KernelHelp { kUnknown, kPresent, kAbsent };
KernelHelp kernelHelp = KernelHelp::kUnknown;

// Held open by the drive table: resolving starts there, not at the root's path again.
int HeldRoot(const Drive& drive) {
    if (drive.rootDescriptor < 0) drive.rootDescriptor = ::open(drive.root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return drive.rootDescriptor;
}

// A root removed meanwhile (and perhaps made anew) is opened again by its path. Asked
// only where it matters, as a removed folder holds no names: a name not found there,
// or the root itself, which a removed folder still opens as. True when it was opened again.
bool RenewRemovedRoot(const Drive& drive) {
    struct stat info;
    if (drive.rootDescriptor >= 0 && ::fstat(drive.rootDescriptor, &info) == 0 && info.st_nlink > 0) return false;
    if (drive.rootDescriptor >= 0) ::close(drive.rootDescriptor);
    drive.rootDescriptor = -1;
    return HeldRoot(drive) >= 0;
}

// `hostPath` below the root, "." for the root itself; false for a path elsewhere.
bool BelowRoot(const std::string& root, const std::string& hostPath, std::string& below) {
    size_t length = root == "/" ? 0 : root.size();
    if (hostPath.compare(0, length, root == "/" ? "" : root) != 0) return false;
    if (hostPath.size() > length && hostPath[length] != '/') return false;
    size_t start = hostPath.find_first_not_of('/', length);
    below = start == std::string::npos ? "." : hostPath.substr(start);
    return true;
}

long OpenWithKernelCheck(int root, const std::string& below, int flags, mode_t mode) {
    struct open_how how = {};
    how.flags = static_cast<uint64_t>(flags | O_CLOEXEC);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return ::syscall(SYS_openat2, root, below.c_str(), &how, sizeof how);
}

// Whether the kernel resolves beneath a folder itself (openat2, Linux 5.6), or a
// sandbox refuses the call.
bool KernelResolves(int root) {
    if (kernelHelp != KernelHelp::kUnknown) return kernelHelp == KernelHelp::kPresent;
    long probe = OpenWithKernelCheck(root, ".", O_PATH, 0);
    kernelHelp = probe >= 0 ? KernelHelp::kPresent : KernelHelp::kAbsent;
    if (probe >= 0) ::close(static_cast<int>(probe));
    return kernelHelp == KernelHelp::kPresent;
}

void SplitInto(const std::string& path, std::deque<std::string>& components, bool atFront) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (atFront) components.insert(components.begin(), parts.begin(), parts.end());
    else components.insert(components.end(), parts.begin(), parts.end());
}

// One way from the root, a name at a time, no name ever followed by the kernel: links
// are read and their targets walked the same way, so none leads above the root, and
// an absolute one only while it names a place beneath the root's own path.
class BeneathWalk {
public:
    BeneathWalk(const Drive& drive, int root) : drive_(drive), root_(root) {}
    ~BeneathWalk() { CloseFolders(); }

    int Open(const std::string& below, int flags, mode_t mode) {
        SplitInto(below, pending_, false);
        while (!pending_.empty()) {
            std::string name = pending_.front();
            pending_.pop_front();
            if (name == ".") continue;
            if (name == "..") {
                if (folders_.empty()) return Fail(EXDEV);
                ::close(folders_.back());
                folders_.pop_back();
                continue;
            }
            struct stat info;
            bool present = ::fstatat(Here(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
            if (present && S_ISLNK(info.st_mode)) {
                if ((flags & O_EXCL) != 0 && pending_.empty()) return Fail(EEXIST);
                if (!FollowLink(name)) return -1;
                continue;
            }
            if (pending_.empty()) return ::openat(Here(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
            if (!present) return -1;
            if (!S_ISDIR(info.st_mode)) return Fail(ENOTDIR);
            int folder = ::openat(Here(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (folder < 0) return -1;
            folders_.push_back(folder);
        }
        return ::openat(Here(), ".", flags | O_CLOEXEC, mode);
    }

private:
    int Here() const { return folders_.empty() ? root_ : folders_.back(); }

    static int Fail(int error) {
        errno = error;
        return -1;
    }

    void CloseFolders() {
        for (int folder : folders_) ::close(folder);
        folders_.clear();
    }

    bool FollowLink(const std::string& name) {
        if (++links_ > kLongestLinkChain) return Fail(ELOOP) == 0;
        char target[4096];
        ssize_t length = ::readlinkat(Here(), name.c_str(), target, sizeof target - 1);
        if (length <= 0) return Fail(ENOENT) == 0;
        std::string text(target, static_cast<size_t>(length));
        if (text[0] != '/') {
            SplitInto(text, pending_, true);
            return true;
        }
        std::string below;
        if (!BelowRoot(drive_.root, text, below)) return Fail(EXDEV) == 0;
        CloseFolders();
        SplitInto(below, pending_, true);
        return true;
    }

    const Drive& drive_;
    int root_;
    std::vector<int> folders_;
    std::deque<std::string> pending_;
    int links_ = 0;
};

int OpenFromRoot(const Drive& drive, int root, const std::string& below, int flags, mode_t mode) {
    if (KernelResolves(root)) {
        long opened = OpenWithKernelCheck(root, below, flags, mode);
        // The kernel refuses every absolute link: walked here, one leading inside is
        // followed. A rename racing the resolution is walked as well.
        if (opened >= 0 || (errno != EXDEV && errno != EAGAIN)) return static_cast<int>(opened);
    }
    BeneathWalk walk(drive, root);
    return walk.Open(below, flags, mode);
}

}  // namespace

int OpenBeneath(const Drive& drive, const std::string& hostPath, int flags, mode_t mode) {
    if (drive.followLinks) return ::open(hostPath.c_str(), flags | O_CLOEXEC, mode);
    std::string below;
    if (!BelowRoot(drive.root, hostPath, below)) {
        errno = EXDEV;
        return -1;
    }
    if (below == ".") RenewRemovedRoot(drive);
    int root = HeldRoot(drive);
    if (root < 0) return -1;
    int opened = OpenFromRoot(drive, root, below, flags, mode);
    if (opened >= 0 || errno != ENOENT || below == ".") return opened;
    if (!RenewRemovedRoot(drive)) {
        errno = ENOENT;
        return -1;
    }
    return OpenFromRoot(drive, drive.rootDescriptor, below, flags, mode);
}

int OpenInFolderBeneath(const Drive& drive, int folder, const std::string& name, const std::string& hostPath, int flags,
                        mode_t mode) {
    if (drive.followLinks || folder < 0 || !KernelResolves(folder)) return OpenBeneath(drive, hostPath, flags, mode);
    long opened = OpenWithKernelCheck(folder, name, flags, mode);
    if (opened >= 0 || (errno != EXDEV && errno != EAGAIN && errno != ENOENT)) return static_cast<int>(opened);
    return OpenBeneath(drive, hostPath, flags, mode);
}

bool StatusBeneath(const Drive& drive, const std::string& hostPath, struct stat& info) {
    int descriptor = OpenBeneath(drive, hostPath, O_PATH);
    if (descriptor < 0) return false;
    bool known = ::fstat(descriptor, &info) == 0;
    ::close(descriptor);
    return known;
}

bool EntryStatusBeneath(const Drive& drive, int folder, const std::string& name, const std::string& hostPath,
                        struct stat& info, bool& link) {
    link = false;
    if (drive.followLinks) return ::fstatat(folder, name.c_str(), &info, 0) == 0;
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISLNK(info.st_mode)) return true;
    link = true;
    return StatusBeneath(drive, hostPath, info);
}

std::string DescriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

}  // namespace host
