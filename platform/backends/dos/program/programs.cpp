// ExecuteProgram through INT 21h AX=4B00h. The child may leave the upper register
// halves, FS, GS and on old DOS even SS:SP changed: all are saved around the call,
// SS:SP in words the code segment holds.
#include "platform/api/programs.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/backends/dos/files/searches.h"
#include "platform/backends/dos/program/console_hooks.h"

asm(R"(
    .section .text.exec_saved,"ax",@progbits
trel_exec_saved_ss:  .word 0
trel_exec_saved_esp: .long 0
    .text
)");

void (*dos::searchesToRelease)() = nullptr;

namespace platform {

namespace {

// The tail as DOS passes it: its length, the characters and a carriage return.
struct CommandTailBlock {
    uint8_t length;
    char characters[kLongestProgramTail + 1];
};

// An unopened FCB as INT 21h AH=29h fills it, with room for the fields DOS may clear.
struct FileControlBlock {
    uint8_t bytes[37];
};

struct __attribute__((packed)) ExecBlock {
    uint16_t environment;  // 0: a copy of ours
    uint16_t tailOffset, tailSegment;
    uint16_t firstFcbOffset, firstFcbSegment;
    uint16_t secondFcbOffset, secondFcbSegment;
};

// The first two words of the tail parsed into FCBs, as a DOS shell hands them to the
// program; `text` is the tail's characters ended by its CR. Returns where parsing ended.
const char* ParseIntoFcb(const char* text, FileControlBlock& fcb) {
    dos::Registers registers;
    registers.ax = 0x2901;  // AL = 1: blanks in front skipped; AL comes back as a status
    registers.si = dos::OffsetOf(text);
    registers.di = dos::OffsetOf(&fcb);
    (void)dos::CallDos(registers);
    return reinterpret_cast<const char*>(uintptr_t{registers.si});
}

// EXEC stays asm of its own: the child leaves only the 16-bit halves as they were, and
// DX not even those, so every register and SS:SP are saved around it.
void StartAndWait(const char* path, const ExecBlock& block) {
    asm volatile(
        "pushl %%ebp\n\t"
        "pushl %%esi\n\t"
        "pushl %%edi\n\t"
        "pushl %%ebx\n\t"
        "pushw %%ds\n\t"
        "pushw %%es\n\t"
        "pushw %%fs\n\t"
        "pushw %%gs\n\t"
        "movw %%ss, %%cs:trel_exec_saved_ss\n\t"
        "movl %%esp, %%cs:trel_exec_saved_esp\n\t"
        "movw $0x4b00, %%ax\n\t"
        "int $0x21\n\t"
        "cld\n\t"
        "movw %%cs:trel_exec_saved_ss, %%ss\n\t"
        "movl %%cs:trel_exec_saved_esp, %%esp\n\t"
        "popw %%gs\n\t"
        "popw %%fs\n\t"
        "popw %%es\n\t"
        "popw %%ds\n\t"
        "popl %%ebx\n\t"
        "popl %%edi\n\t"
        "popl %%esi\n\t"
        "popl %%ebp"
        : "+d"(path)
        : "b"(&block)
        : "eax", "ecx", "cc", "memory");
}

}  // namespace

void ExecuteProgram(TextView path, TextView tail) {
    dos::AsciizName name;
    if (!dos::MakeAsciizName(path, name)) return;
    CommandTailBlock tailBlock;
    uint8_t length = tail.Length() < kLongestProgramTail ? tail.Length() : kLongestProgramTail;
    tailBlock.length = length;
    for (uint8_t index = 0; index < length; ++index) tailBlock.characters[index] = tail[index];
    tailBlock.characters[length] = '\r';
    uint16_t data = dos::DataSegment();
    uint16_t tailOffset = dos::OffsetOf(&tailBlock);
    FileControlBlock first{}, second{};
    ParseIntoFcb(ParseIntoFcb(tailBlock.characters, first), second);
    ExecBlock block{0, tailOffset, data, dos::OffsetOf(&first), data, dos::OffsetOf(&second), data};
    if (dos::searchesToRelease != nullptr) dos::searchesToRelease();
    const dos::ConsoleHooks* console = dos::startedConsole;
    bool breakWasCaught = console != nullptr && console->handOver();
    StartAndWait(name.characters, block);
    if (breakWasCaught) console->catchBreak();
}

}  // namespace platform
