#include "platform/backends/dos/program/swap_extended.h"

#include "platform/backends/dos/files/dos_call.h"

namespace dos {
namespace {

constexpr uint8_t kDriverPresent = 0x80;
constexpr uint16_t kAllocate = 0x0900;
constexpr uint16_t kFree = 0x0a00;

uint32_t driverEntry = 0;  // the driver's far entry; 0 without one
bool looked = false;

// Asked once: the driver does not come or go while the interpreter runs.
uint32_t DriverEntry() {
    if (looked) return driverEntry;
    looked = true;
    Registers registers(0x4300);
    CallMultiplex(registers);
    if ((registers.ax & 0xff) != kDriverPresent) return 0;
    registers.ax = 0x4310;
    CallMultiplex(registers);
    driverEntry = uint32_t{registers.es} << 16 | registers.bx;
    return driverEntry;
}

// AX = 1 on success; the driver reports its error in BL. A far call, not an interrupt:
// it stays asm, beside the seam.
uint16_t CallDriver(uint16_t function, uint16_t& dx) {
    uint16_t ax = function;
    asm volatile("lcallw *%[entry]" : "+a"(ax), "+d"(dx) : [entry] "m"(driverEntry) : "ebx", "cc", "memory");
    return ax;
}

}  // namespace

bool TakeExtendedMemory(uint32_t bytes, ResidentState& state) {
    if (DriverEntry() == 0) return false;
    uint16_t kibibytes = static_cast<uint16_t>((bytes + 1023) >> 10);
    if (CallDriver(kAllocate, kibibytes) != 1) return false;
    state.medium = SwapMedium::kExtendedMemory;
    state.extendedEntry = driverEntry;
    state.extendedHandle = kibibytes;
    return true;
}

void GiveBackExtendedMemory(const ResidentState& state) {
    uint16_t handle = state.extendedHandle;
    (void)CallDriver(kFree, handle);
}

}  // namespace dos
