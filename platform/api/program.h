// The program's life: what each program calls first, its parameters and command
// tail, its fixed lines on standard output and its ways out.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace platform {

// Where drive C: lies when nothing configures the drives: the folder the program starts
// in, or its parent (for a program that must reach "..", started in that folder).
enum class StartDrive : uint8_t { kStartFolder, kParentOfStartFolder };

// Drives, signals and parameters. A malformed drive configuration ends the program
// here with one clear line and exit code 2.
void StartProgram(int argumentCount, char** arguments, StartDrive startDrive = StartDrive::kStartFolder);

// The program's own parameters, split at blanks and control characters; 1-based; a
// missing one is empty.
uint8_t ParameterCount();
Text255 ProgramParameter(uint8_t index);
// The program's command tail as it was started; kept for the program's life.
TextView CommandTail();

// One line on standard output (the tools' fixed lines).
void WriteStandardOutputLine(TextView line);

[[noreturn]] void ExitProgram(uint8_t code);

// What puts right a command caught half-way: a partial copy erased, a source's
// attributes given back, typed lines stored. The platform runs it once on every way
// out it can catch (ExitProgram, FatalIOError, Ctrl+Break, a request to end from
// outside) before it closes the files. One at a time; nullptr removes it. It may end
// the program through FatalIOError itself; it is not run again then.
using CleanUp = void (*)();
void SetCleanUp(CleanUp cleanUp);

// Shows the line of a fatal error where the user still sees it.
void ShowFatalErrorLine(TextView line);

}  // namespace platform
