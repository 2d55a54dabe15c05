// The steps of ExecuteProgram, written once for its two definitions: the plain one every
// program links (programs.cpp) and the interpreter's, which swaps itself out
// (interpreter/execute_swapped.cpp). Inlined into each, so that a program without the
// swap gets the code it had before there was one.
#pragma once

#include "platform/api/programs.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/backends/dos/files/searches.h"
#include "platform/backends/dos/program/console_hooks.h"
#include "platform/backends/dos/program/exec_block.h"

namespace dos {

namespace steps {

// The first two words of the tail parsed into FCBs, as a DOS shell hands them to the
// program; `text` is the tail's characters ended by its CR. Returns where parsing ended.
[[gnu::always_inline]] inline const char* ParseIntoFcb(const char* text, FileControlBlock& fcb) {
    Registers registers(0x2901);  // AL = 1: blanks in front skipped; AL comes back as a status
    registers.si = OffsetOf(text);
    registers.di = OffsetOf(&fcb);
    (void)CallDos(registers);
    return reinterpret_cast<const char*>(uintptr_t{registers.si});
}

}  // namespace steps

// EXEC stays asm of its own: the child leaves only the 16-bit halves as they were, and DX
// not even those, so every register and SS:SP (in words of the code segment,
// programs.cpp) are saved around it.
[[gnu::always_inline]] inline void StartAndWait(const char* path, const ExecBlock& block) {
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

// What EXEC is handed, made from the path and the tail, the unfinished searches released
// and the console handed over around `start`, which runs the program from them.
template <typename Start>
[[gnu::always_inline]] inline void ExecuteWith(TextView path, TextView tail, Start start) {
    AsciizName name;
    if (!MakeAsciizName(path, name)) return;
    CommandTailBlock tailBlock;
    uint8_t length = tail.Length() < platform::kLongestProgramTail ? tail.Length() : platform::kLongestProgramTail;
    tailBlock.length = length;
    for (uint8_t index = 0; index < length; ++index) tailBlock.characters[index] = tail[index];
    tailBlock.characters[length] = '\r';
    uint16_t data = DataSegment();
    uint16_t tailOffset = OffsetOf(&tailBlock);
    FileControlBlock first{}, second{};
    steps::ParseIntoFcb(steps::ParseIntoFcb(tailBlock.characters, first), second);
    ExecBlock block{0, tailOffset, data, OffsetOf(&first), data, OffsetOf(&second), data};
    if (searchesToRelease != nullptr) searchesToRelease();
    const ConsoleHooks* console = startedConsole;
    bool breakWasCaught = console != nullptr && console->handOver();
    start(name, tailBlock, first, second, block);
    if (breakWasCaught) console->catchBreak();
}

}  // namespace dos
