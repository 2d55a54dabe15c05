// Directory searches through INT 21h AH=4Eh and 4Fh, each with its own DTA, so that
// several may be open at once. DOS walks the folder as the search goes: the listing is
// not taken at the start and comes in the folder's order, not sorted.
#include "platform/dos.h"
#include "platform/dos/files/dos_call.h"
#include "platform/portable/io_results.h"

namespace platform {
namespace {

// DOS's find record, filled by AH=4Eh and read back by AH=4Fh.
struct __attribute__((packed)) DiskTransferArea {
    uint8_t reserved[21];
    uint8_t attributes;
    uint16_t time, date;
    uint32_t size;
    char name[13];
};

// Handed out in turn: a search given up before its end (nothing is told of it) only
// holds its area until the turn comes round again.
constexpr uint8_t kSearchAreas = 8;
DiskTransferArea areas[kSearchAreas];
uint8_t nextArea = 0;

void SetTransferArea(DiskTransferArea& area) {
    dos::Registers registers;
    registers.ax = 0x1a00;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&area));
    dos::CallDos(registers);
}

void Fill(SearchRecord& record, const DiskTransferArea& area) {
    record.name.Clear();
    for (uint8_t index = 0; index < sizeof area.name && area.name[index] != '\0'; ++index)
        record.name.Append(area.name[index]);
    record.attributes = area.attributes;
    record.packedTime = uint32_t{area.date} << 16 | area.time;
    record.size = static_cast<int32_t>(area.size);
}

// The call's outcome: the record filled, or the search closed with DOS's error.
void Finish(SearchRecord& record, bool succeeded, uint16_t errorNumber) {
    SetSearchError(succeeded ? 0 : static_cast<int16_t>(errorNumber));
    if (!succeeded) {
        record.searchHandle = 0;
        return;
    }
    Fill(record, areas[record.searchHandle - 1]);
}

}  // namespace

void FindFirstEntry(TextView pattern, uint8_t attributeMask, SearchRecord& record) {
    if (record.searchHandle == 0) {
        record.searchHandle = static_cast<uint16_t>(nextArea + 1);
        nextArea = static_cast<uint8_t>((nextArea + 1) % kSearchAreas);
    }
    SetTransferArea(areas[record.searchHandle - 1]);
    dos::Registers registers;
    registers.ax = 0x4e00;
    registers.cx = attributeMask;
    bool succeeded = dos::CallDosOnName(registers, pattern);
    Finish(record, succeeded, registers.ax);
}

void FindNextEntry(SearchRecord& record) {
    if (record.searchHandle == 0 || record.searchHandle > kSearchAreas) {
        SetSearchError(kNoMoreFiles);
        return;
    }
    SetTransferArea(areas[record.searchHandle - 1]);
    dos::Registers registers;
    registers.ax = 0x4f00;
    bool succeeded = dos::CallDos(registers);
    Finish(record, succeeded, registers.ax);
}

}  // namespace platform
