/*
 * Gives the harnesses a drive C backed by a host folder, checks that abort the process, and texts
 * cut from the raw input. The folder's path is the shared state: the first TemporaryDriveC call
 * creates and configures it, and HostFileOnDriveC goes through that call, so asking for a path is
 * enough to have the drive. InputPieces moves through the input front to back and hands out
 * ExactText copies, which do not depend on the input afterwards.
 */
#include "fuzz/support/fuzz_support.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/backends/host/testing/test_hooks.h"

namespace fuzzsupport {

namespace {

// Empty until the folder exists; both the creation and the removal at exit test for that.
std::string driveFolder;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

void RemoveDriveFolder() {
    // FTW_DEPTH visits contents before their folder, as remove() refuses a folder that is not
    // empty. FTW_PHYS keeps the walk from following symbolic links out of the tree.
    if (!driveFolder.empty()) nftw(driveFolder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

[[noreturn]] void ThrowProgramExit(int code) { throw ProgramExit{code}; }

}  // namespace

void Require(bool condition, const char* what) {
    if (condition) return;
    fprintf(stderr, "check failed: %s\n", what);
    abort();
}

const std::string& TemporaryDriveC() {
    if (!driveFolder.empty()) return driveFolder;
    const char* temporary = getenv("TMPDIR");
    std::string pattern = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                          "/trel-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards the pattern is the real path.
    Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder for drive C");
    driveFolder = pattern;
    atexit(RemoveDriveFolder);
    std::string error;
    Require(host::ConfigureDrives("C=" + driveFolder, driveFolder, error), "drive C configured");
    return driveFolder;
}

std::string HostFileOnDriveC(const std::string& name) { return TemporaryDriveC() + "/" + name; }

void RemoveHostTree(const std::string& path) { nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

void WriteHostFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(out.good(), "the input file written");
}

std::string ReadHostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void ThrowOnExit() { host::SetExitHandler(ThrowProgramExit); }

ExactText::ExactText(const uint8_t* data, size_t size)
    : bytes_(new char[size > 255 ? 255 : size]), length_(static_cast<uint8_t>(size > 255 ? 255 : size)) {
    // An empty piece may come with a null pointer, which memcpy must not be given.
    if (length_ > 0) memcpy(bytes_.get(), data, length_);
}

// The view borrows the block and is valid only while this ExactText lives.
TextView ExactText::View() const { return TextView(bytes_.get(), length_); }

uint8_t InputPieces::NextByte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
}

ExactText InputPieces::Next() {
    size_t length = NextByte();
    // A length byte may promise more than is left: 200 with 5 bytes remaining gives a piece of 5.
    if (length > size_) length = size_;
    ExactText piece(data_, length);
    data_ += length;
    size_ -= length;
    return piece;
}

ExactText InputPieces::Rest() {
    ExactText piece(data_, size_);
    data_ += size_;
    size_ = 0;
    return piece;
}

}  // namespace fuzzsupport
