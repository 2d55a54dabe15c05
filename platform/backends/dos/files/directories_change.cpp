// ChangeDirectory through INT 21h AH=0Eh (select the drive) and AH=3Bh.
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/backends/dos/files/checked_path.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"

namespace platform {
namespace {

// DOS keeps the current drive when asked for one it lacks: the selection is read back.
bool SelectDrive(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return false;
    auto index = static_cast<uint8_t>(letter - 'A');
    dos::Registers registers(0x0e00);
    registers.dx = index;
    (void)dos::CallDos(registers);
    return dos::CurrentDriveIndex() == index;
}

// DOS itself takes ".." at a root (DOSBox does) and a directory deeper than DOS
// allows: both are refused here, as on the host, before DOS is asked.
IOResult ChangeToExpanded(TextView path) {
    ExpandedPath expanded = ExpandAgainstCurrentDirectory(path);
    TextView directory = expanded.text.View();
    if (directory.Length() > kRootLength && directory[directory.Length() - 1] == '\\')
        directory = directory.Slice(0, static_cast<uint8_t>(directory.Length() - 1));
    if (dos::IsRefused(expanded) || directory.Length() > kLongestDosDirectory) return RecordIOResult(kPathNotFound);
    dos::Registers registers(0x3b00);
    return dos::CallDosWithName(registers, directory);
}

}  // namespace

IOResult ChangeDirectory(TextView path) {
    if (path.IsEmpty()) return {kNoError};
    if (path.Length() > kLongestDosName) return RecordIOResult(kPathNotFound);
    if (path.Length() >= 2 && path[1] == ':') {
        if (!SelectDrive(path[0])) return RecordIOResult(kInvalidDrive);
        if (path.Length() == 2) return {kNoError};
    }
    return ChangeToExpanded(path);
}

}  // namespace platform
