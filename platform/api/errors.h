// How the platform services report failure: DOS error codes (0 is success), the last
// failed operation's code and the fatal end of a program on an unchecked failure.
#pragma once

#include <cstdint>

namespace platform {

enum ErrorCode : uint16_t {
    kNoError = 0, kFileNotFound = 2, kPathNotFound = 3, kTooManyOpenFiles = 4,
    kAccessDenied = 5, kInvalidDrive = 15, kCurrentDirectoryRemoval = 16, kNoMoreFiles = 18,
    kDiskReadError = 100, kDiskWriteError = 101, kFileNotOpen = 103, kHeapOverflow = 203,
    kInvalidPointer = 204,
};

// The outcome of one operation; it must be read.
struct [[nodiscard]] IOResult {
    uint16_t code;
    constexpr bool Succeeded() const { return code == 0; }
    constexpr bool Failed() const { return code != 0; }
};

// Code of the last failed operation, 0 for none; reading clears it.
uint16_t LastIOResult();

// Writes "Runtime error " and the code, and ends the program with the code.
[[noreturn]] void FatalIOError(uint16_t code);
// For operations whose failure is not tested one by one.
inline void OrFatal(IOResult result) {
    if (result.Failed()) FatalIOError(result.code);
}

}  // namespace platform
