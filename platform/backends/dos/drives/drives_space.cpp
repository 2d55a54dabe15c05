// A drive's free space (INT 21h AH=36h).
#include "platform/api/drives.h"
#include "platform/backends/dos/files/dos_call.h"

namespace platform {

// AX sectors per cluster (FFFFh for a missing drive), BX free clusters, CX bytes per
// sector.
int32_t FreeDiskSpace(uint8_t drive) {
    dos::Registers registers(0x3600);
    registers.dx = drive;
    dos::CallDos(registers);
    if (registers.ax == 0xffff) return -1;
    uint32_t clusterBytes = uint32_t{registers.ax} * registers.cx;
    if (clusterBytes != 0 && registers.bx > static_cast<uint32_t>(kLargestFigure) / clusterBytes) return kLargestFigure;
    return static_cast<int32_t>(clusterBytes * registers.bx);
}

}  // namespace platform
