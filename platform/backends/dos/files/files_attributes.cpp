// A file's attributes read and set through INT 21h AX=4300h and 4301h; results go to
// SearchError.
#include "platform/api/files.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/portable/io_results.h"

namespace platform {
namespace {

// The attribute calls report in SearchError alone, never in LastIOResult.
bool CallAttributes(dos::Registers& registers, TextView name) {
    bool succeeded = dos::CallDosOnName(registers, name);
    SetSearchError(succeeded ? 0 : static_cast<int16_t>(registers.ax));
    return succeeded;
}

}  // namespace

uint8_t GetAttributes(TextView name) {
    dos::Registers registers(0x4300);
    if (!CallAttributes(registers, name)) return 0;
    return static_cast<uint8_t>(registers.cx);
}

void SetAttributes(TextView name, uint8_t attributes) {
    dos::Registers registers(0x4301);
    registers.cx = attributes;
    CallAttributes(registers, name);
}

}  // namespace platform
