// DIRFLR.EXE PATTERN: the floor of a DIR on DOS, INT 21h's find-first and find-next run
// to the end, each entry's name and size in decimal written into video memory, a row
// an entry, the rows taken in turn.
#include "bench/dos/bare_dos.h"

namespace {

constexpr uint16_t kColumns = 80;
constexpr uint16_t kRows = 25;
constexpr uint16_t kSizeColumn = 14;

struct __attribute__((packed)) FindRecord {
    uint8_t reserved[21];
    uint8_t attributes;
    uint16_t time, date;
    uint32_t size;
    char name[13];
};
FindRecord record;

void WriteRow(uint16_t row) {
    uint16_t start = static_cast<uint16_t>(row * kColumns);
    for (uint16_t at = 0; at < sizeof record.name && record.name[at] != '\0'; ++at)
        floor_dos::PutCell(static_cast<uint16_t>(start + at), static_cast<uint16_t>(0x0b00 | uint8_t(record.name[at])));
    uint16_t column = kSizeColumn + 10;
    uint32_t size = record.size;
    do {
        floor_dos::PutCell(static_cast<uint16_t>(start + --column), static_cast<uint16_t>(0x0d00 | ('0' + size % 10)));
        size /= 10;
    } while (size != 0);
}

}  // namespace

int main(int, char**) {
    char pattern[128];
    if (!floor_dos::Parameter(1, pattern)) return 1;
    bool carry = false;
    floor_dos::Call(0x1a00, 0, 0, floor_dos::Address(&record), carry);
    floor_dos::Call(0x4e00, 0, 0x16, floor_dos::Address(pattern), carry);
    for (uint16_t entries = 0; !carry; ++entries) {
        WriteRow(entries % kRows);
        floor_dos::Call(0x4f00, 0, 0, 0, carry);
    }
    return 0;
}
