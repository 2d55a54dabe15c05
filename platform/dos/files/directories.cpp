// Directories made and removed, files erased, through INT 21h AH=39h, 3Ah and 41h:
// each takes a name at DS:DX.
#include "platform/dos.h"
#include "platform/dos/files/change_refusal.h"
#include "platform/dos/files/checked_path.h"
#include "platform/dos/files/dos_call.h"
#include "platform/dos/files/dos_names.h"
#include "platform/portable/io_results.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"

namespace platform {
namespace {

IOResult CallWithName(uint16_t function, TextView name) {
    dos::Registers registers;
    registers.ax = function;
    return dos::CallDosWithName(registers, name);
}

}  // namespace

// DOS makes directories deeper than 66 characters and takes wildcards into a name
// (DOSBox does): the host's refusals come first.
IOResult MakeDirectory(TextView path) {
    ExpandedPath expanded = ExpandAgainstCurrentDirectory(path);
    if (dos::IsRefused(expanded) || expanded.text.Length() > kLongestDosDirectory) return RecordIOResult(kPathNotFound);
    TextView name = dos::LastNameOf(expanded.text.View());
    if (IsDeviceName(name)) return RecordIOResult(kAccessDenied);
    if (!CutsToValidShortName(name)) return RecordIOResult(kPathNotFound);
    return CallWithName(0x3900, path);
}

// No directory on the host bears a name that is none, nor a device's.
IOResult RemoveDirectory(TextView path) {
    ExpandedPath expanded = ExpandAgainstCurrentDirectory(path);
    TextView name = dos::LastNameOf(expanded.text.View());
    if (dos::IsRefused(expanded) || expanded.text.Length() > kLongestDosName || IsDeviceName(name) ||
        !CutsToValidShortName(name))
        return RecordIOResult(kPathNotFound);
    return CallWithName(0x3a00, path);
}

IOResult EraseFile(TextView name) {
    uint16_t refusal = dos::RefusalOfChange(name);
    if (refusal != 0) return RecordIOResult(refusal);
    return CallWithName(0x4100, name);
}

}  // namespace platform
