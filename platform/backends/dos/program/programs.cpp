// ExecuteProgram through INT 21h AX=4B00h. The child may leave the upper register
// halves, FS, GS and on old DOS even SS:SP changed: all are saved around the call,
// SS:SP in words the code segment holds.
#include "platform/api/programs.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/backends/dos/files/searches.h"
#include "platform/backends/dos/program/console_hooks.h"
#include "platform/backends/dos/program/exec_block.h"
#include "platform/backends/dos/program/swap_run.h"

asm(R"(
    .section .text.exec_saved,"ax",@progbits
trel_exec_saved_ss:  .word 0
trel_exec_saved_esp: .long 0
    .text
)");

void (*dos::searchesToRelease)() = nullptr;

namespace platform {

namespace {

using dos::CommandTailBlock;
using dos::ExecBlock;
using dos::FileControlBlock;

// The first two words of the tail parsed into FCBs, as a DOS shell hands them to the
// program; `text` is the tail's characters ended by its CR. Returns where parsing ended.
const char* ParseIntoFcb(const char* text, FileControlBlock& fcb) {
    dos::Registers registers(0x2901);  // AL = 1: blanks in front skipped; AL comes back as a status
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
    FileControlBlock fcbs[2]{};
    ParseIntoFcb(ParseIntoFcb(tailBlock.characters, fcbs[0]), fcbs[1]);
    ExecBlock block{0, tailOffset, data, dos::OffsetOf(&fcbs[0]), data, dos::OffsetOf(&fcbs[1]), data};
    if (dos::searchesToRelease != nullptr) dos::searchesToRelease();
    const dos::ConsoleHooks* console = dos::startedConsole;
    bool breakWasCaught = console != nullptr && console->handOver();
    // Only the interpreter links the swap (swap_run.h); else, or when it cannot swap,
    // the program runs beside the whole image.
    bool ranSwapped = &trel_run_swapped != nullptr && trel_run_swapped(name, tailBlock, fcbs);
    if (!ranSwapped) StartAndWait(name.characters, block);
    if (breakWasCaught) console->catchBreak();
}

}  // namespace platform
