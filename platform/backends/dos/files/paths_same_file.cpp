// IsSameFile through DOS's own name resolution (INT 21h AH=60h): two names of one
// existing file resolve to the same full name, whatever case, drive or "." and "..".
#include "platform/api/paths.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"

namespace platform {
namespace {

// DOS writes at most 128 bytes at ES:DI.
struct ResolvedName {
    char characters[128];
};

bool Exists(TextView name) {
    dos::Registers registers(0x4300);
    return dos::CallDosOnName(registers, name);
}

bool Resolve(TextView name, ResolvedName& resolved) {
    dos::AsciizName asciiz;
    if (!dos::MakeAsciizName(name, asciiz)) return false;
    dos::Registers registers(0x6000);
    registers.si = dos::OffsetOf(asciiz.characters);
    registers.di = dos::OffsetOf(resolved.characters);
    return dos::CallDos(registers);
}

bool SameText(const ResolvedName& first, const ResolvedName& second) {
    for (uint8_t index = 0; index < sizeof first.characters; ++index) {
        if (first.characters[index] != second.characters[index]) return false;
        if (first.characters[index] == '\0') return true;
    }
    return true;
}

}  // namespace

bool IsSameFile(TextView first, TextView second) {
    ResolvedName firstResolved, secondResolved;
    if (!Exists(first) || !Exists(second)) return false;
    if (!Resolve(first, firstResolved) || !Resolve(second, secondResolved)) return false;
    return SameText(firstResolved, secondResolved);
}

}  // namespace platform
