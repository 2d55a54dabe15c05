// What each program calls first: takes its parameters and sets up the services.
#pragma once

namespace platform {

// Drives, signals and parameters. A malformed drive configuration ends the program
// here with one clear line and exit code 2.
void StartProgram(int argumentCount, char** arguments);

}  // namespace platform
