// The contract tests' seam on the host: HostDrives, a DOS path mapped to the folder of
// its drive, and the test library's hooks.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/backends/host/testing/test_hooks.h"
#include "tests/contract/backend_seam.h"
#include "tests/support/host_drives.h"

namespace contract {
namespace {

// Shared by the drive and file functions below, which use it without a check, so they may be
// called only between StartBackend and StopBackend.
std::unique_ptr<testsupport::HostDrives> drives;

// Copies by length, so zero bytes inside the text are kept.
std::string Str(TextView text) { return std::string(text.Data(), text.Length()); }

// "C:\DIR\NAME" as the drive letter and "DIR/NAME" below its folder.
struct HostPath {
    char drive;
    std::string relative;
};

// "C:\SUB\FILE.TXT" becomes 'C' and "SUB/FILE.TXT", and "C:\" alone leaves an empty relative part.
// Letter case is passed on as written. A path without drive and root is a mistake in the test
// itself, so it aborts the whole run.
HostPath ToHost(TextView dosPath) {
    if (dosPath.Length() < 3 || dosPath[1] != ':' || dosPath[2] != '\\') {
        std::fprintf(stderr, "contract seam: not a full DOS path: %s\n", Str(dosPath).c_str());
        std::abort();
    }
    HostPath path{dosPath[0], Str(dosPath.Slice(3))};
    std::replace(path.relative.begin(), path.relative.end(), '\\', '/');
    return path;
}

std::string Generated(uint32_t count, ByteAt byteAt) {
    std::string bytes(count, '\0');
    for (uint32_t index = 0; index < count; ++index) bytes[index] = static_cast<char>(byteAt(index));
    return bytes;
}

}  // namespace

// The host gives every case.
bool Lacks(Gap) { return false; }

void StartBackend() {
    drives = std::make_unique<testsupport::HostDrives>();
    drives->Start();
}

void StopBackend() {
    drives->Stop();
    drives.reset();
}

// Builds the option text piece by piece: no label and a capacity of 100 give ",size=100". An empty
// label or a capacity of 0 adds nothing.
void AddDrive(char letter, TextView label, uint32_t capacity) {
    std::string options;
    if (!label.IsEmpty()) options += ",label=" + Str(label);
    if (capacity != 0) options += ",size=" + std::to_string(capacity);
    drives->AddDrive(letter, options);
}

void PutFile(TextView path, const void* bytes, uint32_t count) {
    HostPath host = ToHost(path);
    drives->WriteHostFile(host.relative, std::string(static_cast<const char*>(bytes), count), host.drive);
}

void PutFile(TextView path, uint32_t count, ByteAt byteAt) {
    HostPath host = ToHost(path);
    drives->WriteHostFile(host.relative, Generated(count, byteAt), host.drive);
}

void PutFolder(TextView path) {
    HostPath host = ToHost(path);
    drives->MakeHostDirectory(host.relative, host.drive);
}

bool Exists(TextView path) {
    HostPath host = ToHost(path);
    return drives->HostFileExists(host.relative, host.drive);
}

// Existence is asked first, so a missing file gives false without being read. Comparing whole
// strings also compares lengths, so extra bytes at the end count as a difference.
bool FileHolds(TextView path, const void* bytes, uint32_t count) {
    HostPath host = ToHost(path);
    return Exists(path) &&
           drives->ReadHostFile(host.relative, host.drive) == std::string(static_cast<const char*>(bytes), count);
}

bool FileHolds(TextView path, uint32_t count, ByteAt byteAt) {
    HostPath host = ToHost(path);
    return Exists(path) && drives->ReadHostFile(host.relative, host.drive) == Generated(count, byteAt);
}

void ResetHeap(uint32_t capacity) { host::ResetHeap(capacity); }
void TypeKeys(TextView keys) { host::QueueKeys(Str(keys)); }

// The length is cut to 80 before it is narrowed to 8 bits. Otherwise a text of 300 would wrap to
// 44.
ShortText<80> ScreenRow(uint8_t row) {
    std::string text = host::RowText(row);
    return ShortText<80>(TextView(text.data(), static_cast<uint8_t>(std::min<size_t>(text.size(), 80))));
}

// The attribute goes in the high byte: attribute 0x07 with 'A' gives 0x0741.
uint16_t ScreenCell(uint8_t column, uint8_t row) {
    host::Cell cell = host::CellAt(column, row);
    return static_cast<uint16_t>(cell.attribute << 8 | cell.character);
}

// Each line feed in the log counts as one start.
uint32_t TakeProgramStarts() {
    std::string log = host::TakeLaunchLog();
    return static_cast<uint32_t>(std::count(log.begin(), log.end(), '\n'));
}

// Gives the exit code, or -1 when the action simply returns. Only ProgramExit is caught, so other
// exceptions pass through to the caller.
int EndCodeOfCall(void (*action)(void* context), void* context) {
    try {
        action(context);
    } catch (const testsupport::ProgramExit& exit) {
        return exit.code;
    }
    return -1;
}

}  // namespace contract
