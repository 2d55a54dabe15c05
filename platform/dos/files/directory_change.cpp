// ChangeDirectory through INT 21h AH=3Bh.
#include "platform/dos.h"
#include "platform/dos/files/dos_names.h"
#include "platform/portable/path_expansion.h"

namespace platform {
namespace {

constexpr uint8_t kRootLength = 3;  // "C:\"

// DOSBox lets a ".." at a drive's root stay there; DOS and the host refuse it, so it is
// refused here before DOS is asked. One text holds the drive's current directory, and
// the frame is apart from the DOS name's: the program's whole stack may be 1,024 bytes
// (SETUPGO).
__attribute__((noinline)) bool ClimbsAboveRoot(TextView path) {
    char letter = DriveOfPath(path, 'A');
    bool namesDrive = path.Length() >= 2 && path[1] == ':';
    // A drive that is no letter is left to DOS to refuse.
    if (namesDrive && (letter < 'A' || letter > 'Z')) return false;
    Text255 current = CurrentDirectory(namesDrive ? static_cast<uint8_t>(letter - 'A' + 1) : 0);
    return ExpandDosPath(path, current[0], current.View().Slice(kRootLength)).climbedAboveRoot;
}

__attribute__((noinline)) IOResult ChangeDirectoryByDos(TextView path) {
    dos::AsciizName name;
    if (!dos::MakeAsciizName(path, name)) return {kPathNotFound};
    uint16_t code = 0x3b00;
    bool failed = false;
    asm volatile("int $0x21" : "+a"(code), "=@ccc"(failed) : "d"(name.characters) : "memory");
    return {failed ? code : uint16_t{0}};
}

}  // namespace

IOResult ChangeDirectory(TextView path) {
    if (ClimbsAboveRoot(path)) return {kPathNotFound};
    return ChangeDirectoryByDos(path);
}

}  // namespace platform
