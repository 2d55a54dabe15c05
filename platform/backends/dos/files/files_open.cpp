// Opening, creating and closing files through INT 21h AH=3Dh, 3Ch and 3Eh. The empty
// name is standard input (reading) or output (creating); DOS itself gives NUL and CON.
#include "platform/api/files.h"
#include "platform/backends/dos/files/change_refusal.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/text_bytes.h"

namespace platform {
namespace {

constexpr int16_t kStandardInput = 0;
constexpr int16_t kStandardOutput = 1;
constexpr int16_t kFirstOwnHandle = 5;  // below it the handles DOS opened for us
// A program started meanwhile does not inherit the file: its 20 handles stay free
// beside 16 open batch files.
constexpr uint16_t kNotInherited = 0x80;

// AH=3Ch and AX=3D02h change the file: refused first on a read-only file or a directory.
bool ChangesFile(uint16_t function) { return (function & 0xff7f) != 0x3d00; }

IOResult OpenWith(FileHandle& file, TextView name, uint16_t function, int16_t standardHandle) {
    file.handle = FileHandle::kClosed;
    if (name.Length() == 0) {
        file.handle = standardHandle;
        return {kNoError};
    }
    uint16_t refusal = ChangesFile(function) ? dos::RefusalOfChange(name) : 0;
    if (refusal != 0) return dos::DosResult(false, refusal);
    dos::Registers registers(function);
    IOResult result = dos::CallDosWithName(registers, name);
    if (result.Succeeded()) file.handle = static_cast<int16_t>(registers.ax);
    dos::ForgetLookedAtByte(file);
    return result;
}

}  // namespace

IOResult OpenExistingFile(FileHandle& file, TextView name) { return OpenWith(file, name, 0x3d02 | kNotInherited, kStandardInput); }

IOResult OpenTextForReading(FileHandle& file, TextView name) { return OpenWith(file, name, 0x3d00 | kNotInherited, kStandardInput); }

// CX = 0: the normal attribute.
IOResult CreateFile(FileHandle& file, TextView name) { return OpenWith(file, name, 0x3c00, kStandardOutput); }

IOResult CloseFile(FileHandle& file) {
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    dos::ForgetLookedAtByte(file);
    int16_t handle = file.handle;
    file.handle = FileHandle::kClosed;
    if (handle < kFirstOwnHandle) return {kNoError};
    dos::Registers registers(0x3e00);
    registers.bx = static_cast<uint16_t>(handle);
    bool succeeded = dos::CallDos(registers);
    return dos::DosResult(succeeded, registers.ax);
}

}  // namespace platform
