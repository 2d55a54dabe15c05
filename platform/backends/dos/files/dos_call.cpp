#include "platform/backends/dos/files/dos_call.h"

#include "platform/backends/dos/files/dos_names.h"
#include "platform/portable/io_results.h"

namespace dos {

namespace {

constexpr uint8_t kKeyboardBios = 0x16;
constexpr uint8_t kMultiplex = 0x2f;

// Every interrupt the backend raises with a Registers record passes here: INT 21h unless
// `vector` names the BIOS's 16h or the multiplex 2Fh (an INT instruction holds its
// number, so the three are chosen between inside). ES, DS and the vector are read from
// the stack (SS) before EBP, which the BIOS may clobber, is pushed; DS and ES come back
// from SS, which is the data segment in the small model.
__attribute__((noinline)) void Interrupt(uint8_t vector, Registers& registers) {
    uint16_t data = DataSegment();
    uint16_t ds = registers.ds == 0 ? data : registers.ds, es = registers.es == 0 ? data : registers.es, flags;
    asm volatile(
        "movw %[es], %%es\n\t"
        "movw %[ds], %%ds\n\t"
        "cmpb %[keyboard], %[vector]\n\t"
        "je 2f\n\t"
        "cmpb %[multiplex], %[vector]\n\t"
        "je 3f\n\t"
        "pushl %%ebp\n\t"
        "int $0x21\n\t"
        "jmp 4f\n"
        "2:\tpushl %%ebp\n\t"
        "int %[keyboard]\n\t"
        "jmp 4f\n"
        "3:\tpushl %%ebp\n\t"
        "int %[multiplex]\n"
        "4:\tpopl %%ebp\n\t"
        "movw %%es, %[es]\n\t"
        "pushw %%ss\n\tpopw %%ds\n\t"
        "pushw %%ss\n\tpopw %%es\n\t"
        "pushfw\n\t"
        "popw %[flags]"
        : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx), "+d"(registers.dx), "+S"(registers.si),
          "+D"(registers.di), [es] "+m"(es), [flags] "=m"(flags)
        : [ds] "m"(ds), [vector] "m"(vector), [keyboard] "i"(kKeyboardBios), [multiplex] "i"(kMultiplex)
        : "cc", "memory");
    registers.es = es;
    registers.flags = flags;
}

}  // namespace

__attribute__((noinline)) Registers::Registers(uint16_t function)
    : ax(function), bx(0), cx(0), dx(0), si(0), di(0), ds(0), es(0) {}

bool CallDos(Registers& registers) {
    Interrupt(0x21, registers);
    return !registers.Carry();
}

bool FindNextInTransferArea() {
    uint16_t ax = 0x4f00;
    bool carry;
    asm volatile("pushl %%ebp\n\tint $0x21\n\tpopl %%ebp"
                 : "+a"(ax), "=@ccc"(carry)
                 :
                 : "bx", "cx", "dx", "si", "di", "cc", "memory");
    return !carry;
}

void CallKeyboardBios(Registers& registers) { Interrupt(kKeyboardBios, registers); }

void CallMultiplex(Registers& registers) { Interrupt(kMultiplex, registers); }

namespace {

constexpr uint8_t kFindFirst = 0x4e;

// Make, remove or enter a directory (AH=39h to 3Bh), or create a file (3Ch).
NameUse UseOf(uint16_t function) {
    auto service = static_cast<uint8_t>(function >> 8);
    if (service == kFindFirst) return NameUse::kPattern;
    return service >= 0x39 && service <= 0x3c ? NameUse::kNewEntry : NameUse::kEntry;
}

bool Refuse(Registers& registers, uint16_t refusal) {
    registers.ax = refusal;
    return false;
}

}  // namespace

bool CallDosOnNameAsIs(Registers& registers, TextView name) {
    uint16_t refusal = RefusalOfName(name, UseOf(registers.ax) == NameUse::kNewEntry);
    AsciizName asciiz;
    if (refusal != 0 || !MakeAsciizName(name, asciiz)) return Refuse(registers, refusal);
    registers.dx = OffsetOf(asciiz.characters);
    return CallDos(registers);
}

bool CallDosOnName(Registers& registers, TextView name) {
    uint16_t refusal = RefusalOfName(name, false) != 0 ? 0 : HostRefusalOfName(name, UseOf(registers.ax));
    if (refusal != 0) return Refuse(registers, refusal);
    return CallDosOnNameAsIs(registers, name);
}

platform::IOResult CallDosWithName(Registers& registers, TextView name) {
    bool succeeded = CallDosOnName(registers, name);
    return DosResult(succeeded, registers.ax);
}

// DOS's error numbers are the contract's own (16 for the current directory removed
// too), so they pass unchanged.
platform::IOResult DosResult(bool succeeded, uint16_t errorNumber) {
    if (succeeded) return {platform::kNoError};
    return platform::RecordIOResult(errorNumber);
}

}  // namespace dos
