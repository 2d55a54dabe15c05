// ExecuteProgram through INT 21h AX=4B00h, the program beside the whole image. The
// child may leave the upper register halves, FS, GS and on old DOS even SS:SP changed:
// all are saved around the call, SS:SP in words the code segment holds. Weak: the
// interpreter links its own, which swaps itself out (interpreter/execute_swapped.cpp).
#include "platform/api/programs.h"
#include "platform/backends/dos/program/execute_steps.h"

asm(R"(
    .section .text.exec_saved,"ax",@progbits
    .globl trel_exec_saved_ss, trel_exec_saved_esp
trel_exec_saved_ss:  .word 0
trel_exec_saved_esp: .long 0
    .text
)");

void (*dos::searchesToRelease)() = nullptr;

namespace platform {

__attribute__((weak)) void ExecuteProgram(TextView path, TextView tail) {
    dos::ExecuteWith(path, tail,
                     [](const dos::AsciizName& name, const dos::CommandTailBlock&, const dos::FileControlBlock&,
                        const dos::FileControlBlock&,
                        const dos::ExecBlock& block) { dos::StartAndWait(name.characters, block); });
}

}  // namespace platform
