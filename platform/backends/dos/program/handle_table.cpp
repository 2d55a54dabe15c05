#include "platform/backends/dos/program/handle_table.h"

#include <cstdint>

#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/text_bytes.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"

extern "C" uint16_t trelPspSegment;

namespace dos {
namespace {

constexpr uint16_t kPspHandleCount = 0x32;  // then the table's far pointer at 34h
constexpr uint8_t kFreeHandle = 0xff;

uint8_t handleTable[kHandleCount];

struct __attribute__((packed)) TableReference {
    uint16_t count;
    uint16_t offset, segment;
};

void PointPspAt(uint16_t segment, uint16_t offset) {
    TableReference table{static_cast<uint16_t>(kHandleCount), offset, segment};
    CopyToFar(LinearAddress(trelPspSegment) + kPspHandleCount, &table, sizeof table);
}

void PointPspAtOwnTable() { PointPspAt(DataSegment(), OffsetOf(handleTable)); }

}  // namespace

// The handles are read where the PSP says they are (PSP:18h unless a starter moved them).
void TakeOwnHandleTable() {
    uint32_t psp = LinearAddress(trelPspSegment);
    TableReference found;
    CopyFromFar(psp + kPspHandleCount, &found, sizeof found);
    for (uint8_t& entry : handleTable) entry = kFreeHandle;
    uint16_t kept = found.count < kHandleCount ? found.count : kHandleCount;
    CopyFromFar(LinearAddress(found.segment) + found.offset, handleTable, kept);
    TableReference own{static_cast<uint16_t>(kHandleCount),
                       static_cast<uint16_t>(reinterpret_cast<uintptr_t>(handleTable)), DataSegment()};
    CopyToFar(psp + kPspHandleCount, &own, sizeof own);
}

void LendHandleTable(uint16_t segment, uint16_t offset) {
    CopyToFar(LinearAddress(segment) + offset, handleTable, kHandleCount);
    PointPspAt(segment, offset);
}

void TakeHandleTableBack(uint16_t segment, uint16_t offset) {
    CopyFromFar(LinearAddress(segment) + offset, handleTable, kHandleCount);
    PointPspAtOwnTable();
}

}  // namespace dos
