// A drive's current directory (INT 21h AH=19h and 47h); directories made and removed,
// files erased, through INT 21h AH=39h, 3Ah and 41h: each takes a name at DS:DX.
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/api/files.h"
#include "platform/backends/dos/files/change_refusal.h"
#include "platform/backends/dos/files/checked_path.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"

namespace platform {
namespace {

IOResult CallWithName(uint16_t function, TextView name) {
    dos::Registers registers(function);
    return dos::CallDosWithName(registers, name);
}

// 1 for A: the drive number that 0 (the current drive) stands for.
uint8_t DriveNumber(uint8_t drive) {
    return drive != 0 ? drive : static_cast<uint8_t>(dos::CurrentDriveIndex() + 1);
}

// Whether the folder part of `name` is no directory. A root, or no folder part, is
// taken as there: DOS itself tells a missing drive.
bool FolderIsMissing(TextView name) {
    TextView folder = name.Slice(0, static_cast<uint8_t>(name.Length() - platform::LastNameOf(name).Length()));
    if (folder.Last() == '\\') folder = folder.Slice(0, static_cast<uint8_t>(folder.Length() - 1));
    if (folder.IsEmpty() || folder.Last() == ':') return false;
    dos::Registers registers(0x4300);
    return !dos::CallDosOnName(registers, folder) || (registers.cx & kDirectory) == 0;
}

}  // namespace

Text255 CurrentDirectory(uint8_t drive) {
    uint8_t number = DriveNumber(drive);
    Text255 text;
    text.Append(static_cast<char>('A' + number - 1));
    text.Append(":\\");
    char path[64];  // DOS writes at most 63 characters and a NUL at DS:SI
    dos::Registers registers(0x4700);
    registers.dx = number;
    registers.si = dos::OffsetOf(path);
    if (!dos::CallDos(registers)) return text;
    for (uint8_t index = 0; index < sizeof path && path[index] != '\0'; ++index) text.Append(path[index]);
    return text;
}

// DOS makes directories deeper than 66 characters and takes wildcards into a name
// (DOSBox does): the host's refusals come first.
IOResult MakeDirectory(TextView path) {
    ExpandedPath expanded = ExpandAgainstCurrentDirectory(path);
    if (dos::IsRefused(expanded) || expanded.text.Length() > kLongestDosDirectory) return RecordIOResult(kPathNotFound);
    TextView name = platform::LastNameOf(expanded.text.View());
    if (IsDeviceName(name)) return RecordIOResult(kAccessDenied);
    if (!CutsToValidShortName(name)) return RecordIOResult(kPathNotFound);
    return CallWithName(0x3900, path);
}

// No directory on the host bears a name that is none, nor a device's.
IOResult RemoveDirectory(TextView path) {
    ExpandedPath expanded = ExpandAgainstCurrentDirectory(path);
    TextView name = platform::LastNameOf(expanded.text.View());
    if (dos::IsRefused(expanded) || expanded.text.Length() > kLongestDosName || IsDeviceName(name) ||
        !CutsToValidShortName(name))
        return RecordIOResult(kPathNotFound);
    return CallWithName(0x3a00, path);
}

// A device is no file to erase (DOSBox says 2 for NUL), and DOSBox says 2 in a missing
// directory too, where DOS says 3.
IOResult EraseFile(TextView name) {
    if (IsDeviceName(platform::LastNameOf(name))) return RecordIOResult(kAccessDenied);
    uint16_t refusal = dos::RefusalOfChange(name);
    if (refusal != 0) return RecordIOResult(refusal);
    IOResult result = CallWithName(0x4100, name);
    if (result.code == kFileNotFound && FolderIsMissing(name)) return RecordIOResult(kPathNotFound);
    return result;
}

}  // namespace platform
