// What the harnesses share: a failed check that libFuzzer reports as a crash, drive C
// on a temporary folder, an exit that returns to the harness, exact-size copies of
// input bytes so that AddressSanitizer sees any read past a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/text_view.h"

namespace fuzzsupport {

// Aborts with `what` on standard error when `condition` is false.
void Require(bool condition, const char* what);

// Drive C on a fresh temporary folder, made on the first call and removed at the end of
// the process; returns the host folder.
const std::string& TemporaryDriveC();
// Host path of `name` inside drive C's root.
std::string HostFileOnDriveC(const std::string& name);
// Removes the host file or folder and everything in it.
void RemoveHostTree(const std::string& path);
void WriteHostFile(const std::string& path, const uint8_t* data, size_t size);
std::string ReadHostFile(const std::string& path);

// The program's exit (EXIT, FatalIOError, end of input) throws ProgramExit instead.
struct ProgramExit {
    int code;
};
void ThrowOnExit();

// A copy of `size` bytes (at most 255) in a block of exactly that size, viewed as text.
class ExactText {
public:
    ExactText(const uint8_t* data, size_t size);
    TextView View() const;

private:
    std::unique_ptr<char[]> bytes_;
    uint8_t length_;
};

// Splits input into pieces: each piece is preceded by its length byte; the last takes
// what is left, cut at 255.
class InputPieces {
public:
    InputPieces(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    ExactText Next();
    ExactText Rest();
    uint8_t NextByte();
    bool Empty() const { return size_ == 0; }

private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace fuzzsupport
