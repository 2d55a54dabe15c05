#include "tests/dos/caserun/extended_memory.h"

namespace caserun {
namespace {

constexpr uint8_t kDriverPresent = 0x80;

// INT 2Fh AX=4300h, then AX=4310h for the driver's far entry in ES:BX.
bool DriverEntry(uint32_t& entry) {
    uint16_t ax = 0x4300;
    asm volatile("int $0x2f" : "+a"(ax) : : "cc", "memory");
    if ((ax & 0xff) != kDriverPresent) return false;
    uint16_t segment, offset;
    asm volatile("pushw %%es\n\tint $0x2f\n\tmovw %%es, %0\n\tpopw %%es"
                 : "=r"(segment), "=b"(offset)
                 : "a"(0x4310)
                 : "cc", "memory");
    entry = uint32_t{segment} << 16 | offset;
    return true;
}

}  // namespace

bool FreeExtendedMemory(uint16_t& kibibytes) {
    static uint32_t entry = 0;
    if (entry == 0 && !DriverEntry(entry)) return false;
    uint16_t ax = 0x0800, dx = 0;
    // A far call into the driver; BL holds its error, which the figure in DX then shows.
    asm volatile("lcallw *%[entry]" : "+a"(ax), "+d"(dx) : [entry] "m"(entry) : "ebx", "cc", "memory");
    kibibytes = dx;
    return true;
}

}  // namespace caserun
