// What each program calls first: takes its parameters and sets up the services.
#pragma once

#include <cstdint>

namespace platform {

// Where drive C: lies when nothing configures the drives: the folder the program starts
// in, or its parent (for a program that must reach "..", started in that folder).
enum class StartDrive : uint8_t { kStartFolder, kParentOfStartFolder };

// Drives, signals and parameters. A malformed drive configuration ends the program
// here with one clear line and exit code 2.
void StartProgram(int argumentCount, char** arguments, StartDrive startDrive = StartDrive::kStartFolder);

}  // namespace platform
