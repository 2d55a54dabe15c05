// Handle 0 is duplicated (AH=45h) to keep it, forced onto the file (AH=46h), and
// forced back after the run; the extra handles are closed so none leaks per case.
#include "tests/dos/caserun/standard_input.h"

#include "platform/backends/dos/files/dos_call.h"

namespace caserun {
namespace {

constexpr uint16_t kStandardInput = 0;

bool Call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t& result) {
    dos::Registers registers;
    registers.ax = ax;
    registers.bx = bx;
    registers.cx = cx;
    bool succeeded = dos::CallDos(registers);
    result = registers.ax;
    return succeeded;
}

void Close(uint16_t handle) {
    uint16_t ignored;
    Call(0x3e00, handle, 0, ignored);
}

}  // namespace

bool TakeStandardInputFrom(TextView name, SavedInput& saved) {
    dos::Registers registers;
    registers.ax = 0x3d00;
    if (!dos::CallDosOnName(registers, name)) return false;
    uint16_t file = registers.ax;
    uint16_t kept;
    bool forced = false;
    if (Call(0x4500, kStandardInput, 0, kept)) {
        uint16_t ignored;
        forced = Call(0x4600, file, kStandardInput, ignored);
        if (forced)
            saved.handle = kept;
        else
            Close(kept);
    }
    Close(file);
    return forced;
}

void GiveStandardInputBack(SavedInput& saved) {
    if (saved.handle == SavedInput::kNoHandle) return;
    uint16_t ignored;
    Call(0x4600, saved.handle, kStandardInput, ignored);
    Close(saved.handle);
    saved.handle = SavedInput::kNoHandle;
}

}  // namespace caserun
