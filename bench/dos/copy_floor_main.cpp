// COPYFLR.EXE SOURCE TARGET: the floor of a COPY on DOS, the file read and written in
// 4,096-byte blocks with INT 21h, three cells of video memory written a block as a
// progress figure would be.
#include "bench/dos/bare_dos.h"

namespace {

constexpr uint16_t kBlockBytes = 4096;
char block[kBlockBytes];

}  // namespace

int main(int, char**) {
    char source[128], target[128];
    if (!floor_dos::Parameter(1, source) || !floor_dos::Parameter(2, target)) return 1;
    bool carry = false;
    uint16_t from = floor_dos::Call(0x3d00, 0, 0, floor_dos::Address(source), carry);
    if (carry) return 2;
    uint16_t to = floor_dos::Call(0x3c00, 0, 0, floor_dos::Address(target), carry);
    if (carry) return 3;
    for (uint16_t blocks = 0;; ++blocks) {
        uint16_t got = floor_dos::Call(0x3f00, from, kBlockBytes, floor_dos::Address(block), carry);
        if (carry) return 4;
        if (got == 0) break;
        floor_dos::Call(0x4000, to, got, floor_dos::Address(block), carry);
        if (carry) return 5;
        for (uint16_t cell = 0; cell < 3; ++cell)
            floor_dos::PutCell(cell, static_cast<uint16_t>(0x0700 | ('0' + (blocks + cell) % 10)));
    }
    floor_dos::Call(0x3e00, from, 0, 0, carry);
    floor_dos::Call(0x3e00, to, 0, 0, carry);
    return 0;
}
