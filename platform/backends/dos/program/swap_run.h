// The interpreter's way of starting a program: swapped out but for the resident part
// (swap_resident.cpp), for the interpreter's ExecuteProgram alone
// (interpreter/execute_swapped.cpp).
#pragma once

#include "platform/backends/dos/files/dos_names.h"
#include "platform/backends/dos/program/exec_block.h"

namespace dos {

// Runs the program with the image swapped out to extended memory or a swap file and
// brings it back, perhaps at another place; false when nothing could take the image,
// the program then not started.
bool RunSwapped(const AsciizName& path, const CommandTailBlock& tail, const FileControlBlock& first,
                const FileControlBlock& second);

}  // namespace dos
