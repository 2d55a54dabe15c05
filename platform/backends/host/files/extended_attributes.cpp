#include "platform/backends/host/files/extended_attributes.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>

#include "platform/api/files.h"

namespace host {

namespace {

constexpr const char* kAttributeName = "user.DOSATTRIB";
constexpr uint8_t kStoredBits = platform::kHidden | platform::kSystem | platform::kArchive;

int HexDigit(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

// getxattrat(2), Linux 6.13, the same number on every architecture this builds for;
// older C library headers lack it.
constexpr long kGetAttributeAtCall = 464;

struct AttributeArguments {
    uint64_t value;
    uint32_t size;
    uint32_t flags;
};

enum class KernelReads { kUnknown, kPresent, kAbsent };
KernelReads kernelReads = KernelReads::kUnknown;

// The attribute of `name` in the open folder, the name itself never followed: through
// getxattrat, or, on a kernel without it (or a sandbox refusing it), the folder's
// descriptor path, which the kernel resolves anew each time and costs three times as much.
ssize_t ReadValueAt(int folder, const std::string& name, char* value, size_t size) {
    if (kernelReads != KernelReads::kAbsent) {
        AttributeArguments arguments{reinterpret_cast<uintptr_t>(value), static_cast<uint32_t>(size), 0};
        long length = ::syscall(kGetAttributeAtCall, folder, name.c_str(), AT_SYMLINK_NOFOLLOW, kAttributeName,
                                &arguments, sizeof arguments);
        if (length >= 0 || (errno != ENOSYS && errno != EPERM)) {
            kernelReads = KernelReads::kPresent;
            return length;
        }
        if (kernelReads == KernelReads::kUnknown) kernelReads = KernelReads::kAbsent;
    }
    std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
    return ::lgetxattr(path.c_str(), kAttributeName, value, size);
}

// The stored byte of an attribute value, or archive alone when there is none.
uint8_t StoredBitsOf(const char* value, ssize_t length) {
    if (length < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return platform::kArchive;
    int byte = 0;
    for (ssize_t i = 2; i < length && value[i] != '\0'; ++i) {
        int digit = HexDigit(value[i]);
        if (digit < 0) return platform::kArchive;
        byte = (byte * 16 + digit) & 0xFF;
    }
    return static_cast<uint8_t>(byte) & kStoredBits;
}

// The stored byte, or archive alone when there is none or it cannot be read.
uint8_t StoredBits(const std::string& path, bool followLast) {
    char value[16];
    ssize_t length = followLast ? ::getxattr(path.c_str(), kAttributeName, value, sizeof value)
                                : ::lgetxattr(path.c_str(), kAttributeName, value, sizeof value);
    return StoredBitsOf(value, length);
}

}  // namespace

bool IsReadOnly(const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

uint8_t StoredPart(uint8_t attributes) { return attributes & kStoredBits; }

uint8_t AttributesOf(uint8_t stored, const struct stat& info) {
    uint8_t attributes = stored;
    if (S_ISDIR(info.st_mode)) attributes |= platform::kDirectory;
    if (IsReadOnly(info)) attributes |= platform::kReadOnly;
    return attributes;
}

uint8_t ReadDosAttributes(const std::string& path, const struct stat& info, bool followLast) {
    return AttributesOf(StoredBits(path, followLast), info);
}

uint8_t ReadDosAttributesAt(int folder, const std::string& name, const struct stat& info) {
    char value[16];
    return AttributesOf(StoredBitsOf(value, ReadValueAt(folder, name, value, sizeof value)), info);
}

bool WriteDosAttributes(const std::string& hostPath, const struct stat& info, uint8_t attributes) {
    if (S_ISREG(info.st_mode)) {
        mode_t mode = info.st_mode & 07777;
        mode = (attributes & platform::kReadOnly) ? (mode & ~S_IWUSR) : (mode | S_IWUSR);
        if (mode != (info.st_mode & 07777) && ::chmod(hostPath.c_str(), mode) != 0) return false;
    }
    uint8_t stored = attributes & kStoredBits;
    if (stored == platform::kArchive) {
        ClearDosAttributes(hostPath);
        return true;
    }
    char value[8];
    std::snprintf(value, sizeof value, "0x%02X", static_cast<unsigned>(stored | (attributes & platform::kReadOnly)));
    // Without extended attributes the bits simply read as archive.
    (void)::setxattr(hostPath.c_str(), kAttributeName, value, 4, 0);
    return true;
}

void ClearDosAttributes(const std::string& hostPath) { (void)::removexattr(hostPath.c_str(), kAttributeName); }

}  // namespace host
