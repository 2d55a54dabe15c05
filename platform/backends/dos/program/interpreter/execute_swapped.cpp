// The interpreter's ExecuteProgram, linked by TRELCMDI.EXE alone (backend.cmake) in
// place of the plain one: the image swapped out while the program runs, or beside it
// when nothing can take the image.
#include "platform/api/programs.h"
#include "platform/backends/dos/program/execute_steps.h"
#include "platform/backends/dos/program/swap_run.h"

namespace platform {

void ExecuteProgram(TextView path, TextView tail) {
    dos::ExecuteWith(path, tail,
                     [](const dos::AsciizName& name, const dos::CommandTailBlock& tailBlock,
                        const dos::FileControlBlock& first, const dos::FileControlBlock& second,
                        const dos::ExecBlock& block) {
                         if (!dos::RunSwapped(name, tailBlock, first, second)) dos::StartAndWait(name.characters, block);
                     });
}

}  // namespace platform
