// Raw INT 21h, INT 10h and INT 16h calls and video memory at B800h, in inline asm of
// the seam's own so that what it lays down or reads back never passes the backend.
#include "tests/contract/dos/raw_dos.h"

namespace contract::dos {
namespace {

constexpr uint16_t kVideoSegment = 0xb800;

}  // namespace

bool CallDos(Registers& registers) {
    bool carry;
    asm volatile("int $0x21"
                 : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx), "+d"(registers.dx), "=@ccc"(carry)
                 :
                 : "memory");
    return !carry;
}

DosName::DosName(TextView path) {
    for (uint8_t index = 0; index < path.Length(); ++index) characters[index] = path[index];
    characters[path.Length()] = '\0';
}

bool CallDosOnName(Registers& registers, const DosName& name) {
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(name.Pointer()));
    return CallDos(registers);
}

uint16_t ReadScreenCell(uint16_t index) {
    uint16_t cell;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%%bx), %w0"
                 : "=r"(cell)
                 : "r"(kVideoSegment), "b"(static_cast<uint16_t>(index * 2))
                 : "memory");
    return cell;
}

void WriteScreenCell(uint16_t index, uint16_t cell) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%%bx)"
                 :
                 : "r"(kVideoSegment), "r"(cell), "b"(static_cast<uint16_t>(index * 2))
                 : "memory");
}

void PlaceBiosCursor(uint8_t column, uint8_t row) {
    asm volatile("int $0x10"
                 :
                 : "a"(static_cast<uint16_t>(0x0200)), "b"(static_cast<uint16_t>(0)),
                   "d"(static_cast<uint16_t>(row << 8 | column))
                 : "cc", "memory");
}

bool StuffKey(uint16_t key) {
    uint16_t result = 0x0500;
    asm volatile("int $0x16" : "+a"(result) : "c"(key) : "cc");
    return static_cast<uint8_t>(result) == 0;
}

// INT 16h AH=01h sets ZF when no key waits; AH=00h takes one.
void DropBiosKeys() {
    for (;;) {
        bool none;
        uint16_t request = 0x0100;
        asm volatile("int $0x16" : "+a"(request), "=@ccz"(none));
        if (none) return;
        request = 0x0000;
        asm volatile("int $0x16" : "+a"(request) : : "cc");
    }
}

}  // namespace contract::dos
