// The DOS seam's own ways to DOS, the BIOS and video memory, apart from the backend
// under test: INT 21h with the general registers, cells of the text screen, keys
// stuffed into the BIOS buffer.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace contract::dos {

struct Registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};
// INT 21h with DS = ES = the data segment; false when DOS set the carry flag.
bool CallDos(Registers& registers);

// A full path as DOS takes it: the characters and a NUL.
struct DosName {
    explicit DosName(TextView path);
    const char* Pointer() const { return characters; }
    char characters[256];
};
// CallDos with DX pointing at `name`.
bool CallDosOnName(Registers& registers, const DosName& name);

// The cell at `index` (0 for the top left, 80 a row) of the colour text screen: the
// attribute times 256 plus the character.
uint16_t ReadScreenCell(uint16_t index);
void WriteScreenCell(uint16_t index, uint16_t cell);
// The BIOS's cursor of page 0 (INT 10h AH=02h), 0-based.
void PlaceBiosCursor(uint8_t column, uint8_t row);

// INT 16h AH=05h; false when the buffer is full.
bool StuffKey(uint16_t key);
// Every key waiting in the BIOS buffer read and dropped.
void DropBiosKeys();

}  // namespace contract::dos
