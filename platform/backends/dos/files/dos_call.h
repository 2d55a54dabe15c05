// The one seam to DOS, the BIOS and INT 2Fh: a software interrupt with the registers it reads
// and sets (AX to DI, DS, ES and the flags it returns), and the one place where a DOS
// error number becomes a result of the platform API.
#pragma once

#include <cstdint>

#include "core/text_view.h"
#include "platform/api/errors.h"

namespace dos {

// DS, which is SS and ES too in the small model: the segment of every object we hold.
inline uint16_t DataSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

inline uint16_t CodeSegment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

template <typename Object>
uint16_t OffsetOf(const Object* object) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(object));
}

// What a call reads, and what it returned. A segment of 0 stands for the data segment
// (segment 0 holds the interrupt vectors, never an object of ours): every pointer
// points there unless the call sets another, and no call site pays for reading DS.
// Every register starts at 0 but AX, the function; made out of line, as zeroing the set
// at each call site cost more than the call.
struct Registers {
    Registers() : Registers(0) {}
    explicit Registers(uint16_t function);

    uint16_t ax, bx, cx, dx, si, di;
    uint16_t ds, es;
    uint16_t flags;  // as the interrupt returned them

    bool Carry() const { return (flags & 0x0001) != 0; }
    bool Zero() const { return (flags & 0x0040) != 0; }
};

// INT 21h; false when DOS set the carry flag (AX then holds its error number). DS and
// ES are the data segment again afterwards; `registers.es` holds what DOS left in ES.
bool CallDos(Registers& registers);
// INT 21h AH=4Fh, the next find of a search into the disk transfer area, alone:
// without a Registers record, as a listing raises it once an entry. False at the end.
bool FindNextInTransferArea();
// INT 10h of the BIOS, its video services, with AX to DX; AX as it returns. Inline and
// without a Registers record, as a DIR at the screen's foot scrolls at every row and the
// general call's work took most of that time. As in the general call, EBP is kept and
// DS and ES come back from SS.
[[gnu::always_inline]] inline uint16_t CallVideoBios(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp\n\tpushw %%ss\n\tpopw %%ds\n\tpushw %%ss\n\tpopw %%es"
                 : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx)
                 :
                 : "esi", "edi", "cc", "memory");
    return ax;
}
// INT 16h of the BIOS and the multiplex INT 2Fh (the XMS driver's).
void CallKeyboardBios(Registers& registers);
void CallMultiplex(Registers& registers);

// CallDos with `name` at DS:DX, NUL-terminated; a name RefusalOfName or
// HostRefusalOfName refuses (dos_names.h) fails with AX = its error, DOS unasked.
bool CallDosOnName(Registers& registers, TextView name);
// CallDosOnName with RefusalOfName's checks only: for a name known to pass the host's
// rules, without the path expansion they may need (SETUPGO.EXE's "..").
bool CallDosOnNameAsIs(Registers& registers, TextView name);
// CallDosOnName's outcome as DosResult gives it; AX holds what DOS returned.
platform::IOResult CallDosWithName(Registers& registers, TextView name);
// The result of a call: success, or DOS's error number recorded for LastIOResult.
platform::IOResult DosResult(bool succeeded, uint16_t errorNumber);

}  // namespace dos
