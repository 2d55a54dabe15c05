#include "platform/backends/dos/program/swap_extended.h"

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
    uint16_t ax = 0x4300;
    asm volatile("int $0x2f" : "+a"(ax) : : "cc", "memory");
    if ((ax & 0xff) != kDriverPresent) return 0;
    uint16_t offset, segment;
    asm volatile("pushw %%es\n\tint $0x2f\n\tmovw %%es, %w1\n\tpopw %%es"
                 : "=b"(offset), "=r"(segment)
                 : "a"(0x4310)
                 : "cc", "memory");
    driverEntry = uint32_t{segment} << 16 | offset;
    return driverEntry;
}

// AX = 1 on success; the driver reports its error in BL.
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
