// The interpreter's way of starting a program: swapped out but for the resident part
// (swap_resident.cpp). Only TRELCMDI.EXE links it (backend.cmake): for any other
// program the weak reference stays null and EXEC runs beside the whole image.
#pragma once

#include "platform/backends/dos/files/dos_names.h"
#include "platform/backends/dos/program/exec_block.h"

// Runs the program with the image swapped out to extended memory or a swap file and
// brings it back, perhaps at another place; false when nothing could take the image,
// the program then not started.
extern "C" __attribute__((weak)) bool trel_run_swapped(const dos::AsciizName& path,
                                                       const dos::CommandTailBlock& tail,
                                                       const dos::FileControlBlock (&fcbs)[2]);
