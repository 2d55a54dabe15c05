#include "platform/backends/host/files/extended_attributes.h"

#include <sys/xattr.h>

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

// The stored byte, or archive alone when there is none or it cannot be read.
uint8_t StoredBits(const std::string& path, bool followLast) {
    char value[16];
    ssize_t length = followLast ? ::getxattr(path.c_str(), kAttributeName, value, sizeof value)
                                : ::lgetxattr(path.c_str(), kAttributeName, value, sizeof value);
    if (length < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return platform::kArchive;
    int byte = 0;
    for (ssize_t i = 2; i < length && value[i] != '\0'; ++i) {
        int digit = HexDigit(value[i]);
        if (digit < 0) return platform::kArchive;
        byte = (byte * 16 + digit) & 0xFF;
    }
    return static_cast<uint8_t>(byte) & kStoredBits;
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
