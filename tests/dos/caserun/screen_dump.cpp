// The cursor is read from the BIOS data area (0040:0050, column then row, page 0):
// what the BIOS keeps, without a call that could touch the screen.
#include "tests/dos/caserun/screen_dump.h"

#include "platform/backends/dos/console/bios_keys.h"
#include "platform/backends/dos/console/video_memory.h"

namespace caserun {
namespace {

constexpr dos::VideoCell kBlankCell = 0x0720;
constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kPageZeroCursor = 0x50;

uint8_t ReadBiosDataByte(uint16_t offset) {
    uint8_t value;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%w2), %0"
                 : "=q"(value)
                 : "r"(kBiosDataSegment), "b"(offset)
                 : "memory");
    return value;
}

}  // namespace

// Keys an earlier case stuffed into the BIOS and left there.
void DropTypeAhead() {
    while (dos::BiosKeyWaiting()) dos::BiosReadKey();
}

void ClearScreenForCase() {
    DropTypeAhead();
    dos::EnsureColourTextMode();
    dos::FillCells(0, kScreenCells, kBlankCell);
    dos::PlaceCursor({0, 0});
}

void DumpScreen(uint8_t (&dump)[kScreenDumpBytes]) {
    for (uint16_t index = 0; index < kScreenCells; ++index) {
        dos::VideoCell cell = dos::ReadCell(index);
        dump[index * 2] = static_cast<uint8_t>(cell);
        dump[index * 2 + 1] = static_cast<uint8_t>(cell >> 8);
    }
    dump[kScreenCells * 2] = ReadBiosDataByte(kPageZeroCursor);
    dump[kScreenCells * 2 + 1] = ReadBiosDataByte(kPageZeroCursor + 1);
}

}  // namespace caserun
