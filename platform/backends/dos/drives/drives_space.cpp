// A drive's current directory (INT 21h AH=19h and 47h) and its free space (AH=36h).
#include "platform/api/directories.h"
#include "platform/api/drives.h"
#include "platform/backends/dos/files/dos_call.h"

namespace platform {
namespace {

constexpr int32_t kLargestFigure = 2147483647;

// 1 for A: the drive number that 0 (the current drive) stands for.
uint8_t DriveNumber(uint8_t drive) {
    if (drive != 0) return drive;
    dos::Registers registers;
    registers.ax = 0x1900;
    dos::CallDos(registers);
    return static_cast<uint8_t>((registers.ax & 0xff) + 1);
}

}  // namespace

Text255 CurrentDirectory(uint8_t drive) {
    uint8_t number = DriveNumber(drive);
    Text255 text;
    text.Append(static_cast<char>('A' + number - 1));
    text.Append(":\\");
    char path[64];  // DOS writes at most 63 characters and a NUL at DS:SI
    uint16_t ax = 0x4700;
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "d"(uint16_t{number}), "S"(path) : "memory");
    if (failed) return text;
    for (uint8_t index = 0; index < sizeof path && path[index] != '\0'; ++index) text.Append(path[index]);
    return text;
}

// AX sectors per cluster (FFFFh for a missing drive), BX free clusters, CX bytes per
// sector.
int32_t FreeDiskSpace(uint8_t drive) {
    dos::Registers registers;
    registers.ax = 0x3600;
    registers.dx = drive;
    dos::CallDos(registers);
    if (registers.ax == 0xffff) return -1;
    uint32_t clusterBytes = uint32_t{registers.ax} * registers.cx;
    if (clusterBytes != 0 && registers.bx > static_cast<uint32_t>(kLargestFigure) / clusterBytes) return kLargestFigure;
    return static_cast<int32_t>(clusterBytes * registers.bx);
}

}  // namespace platform
