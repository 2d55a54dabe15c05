// ChangeToParentDirectory through INT 21h AH=3Bh with "..", apart from ChangeDirectory
// so that a program calling only this links none of the path expansion.
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"

namespace platform {

// DOSBox takes ".." at a root: refused here, as ChangeDirectory refuses it.
IOResult ChangeToParentDirectory() {
    if (CurrentDirectory(0).Length() <= kRootLength) return RecordIOResult(kPathNotFound);
    dos::Registers registers(0x3b00);
    bool succeeded = dos::CallDosOnNameAsIs(registers, "..");
    return dos::DosResult(succeeded, registers.ax);
}

}  // namespace platform
