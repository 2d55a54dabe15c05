// Directories made and removed, files erased, through INT 21h AH=39h, 3Ah and 41h:
// each takes a name at DS:DX.
#include "platform/dos.h"
#include "platform/dos/files/dos_call.h"

namespace platform {
namespace {

IOResult CallWithName(uint16_t function, TextView name) {
    dos::Registers registers;
    registers.ax = function;
    return dos::CallDosWithName(registers, name);
}

}  // namespace

IOResult MakeDirectory(TextView path) { return CallWithName(0x3900, path); }

IOResult RemoveDirectory(TextView path) { return CallWithName(0x3a00, path); }

IOResult EraseFile(TextView name) { return CallWithName(0x4100, name); }

}  // namespace platform
