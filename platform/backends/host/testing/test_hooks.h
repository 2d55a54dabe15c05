// What in-process tests use to drive the host platform: a console in memory with
// scripted keys, drives on temporary directories, injected faults and a replaceable
// exit. Only test programs link it; the linker hands it the calls it stands in front
// of (see trel_test_seams in CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

#include "platform/backends/host/console/screen.h"
#include "platform/backends/host/drives/configuration.h"

namespace host {

// Replaces the process exit for in-process tests. The handler must not return (the
// test support throws). nullptr restores the real exit.
using ExitHandler = void (*)(int code);
void SetExitHandler(ExitHandler handler);

// A console of columns x rows held in memory only; nothing reaches the terminal.
// Colour starts at 7 on 0, cursor at column 1, row 1, the grid blank.
void StartMemoryConsole(uint8_t columns = 80, uint8_t rows = 25);
// Keys as the console delivers them: CP437 bytes, Enter is "\r", an extended key is
// "\0" followed by its scan code. When the queue is empty, a key read is the end of
// input, which ends the program as EXIT does (exit code 0).
void QueueKeys(const std::string& keys);
// Raises Ctrl+Break, as SIGINT does.
void RaiseBreak();

Cell CellAt(uint8_t column, uint8_t row);
// One row as CP437 bytes, trailing blanks removed.
std::string RowText(uint8_t row);
// Every row up to the last non-empty one, joined by "\n".
std::string ScreenText();

// Forgets open files, searches, aliases and the last error; drives stay.
void ResetDosState();
// The text-line read after `successfulReads` further successful ones fails with
// `code`, `failures` times in a row.
void InjectTextReadFault(uint16_t successfulReads, uint16_t code, uint16_t failures = 1);
// Heap for tests: capacity as StartHeap, everything free again.
void ResetHeap(uint32_t capacity);
// Programs started since the last call, by the platform or by the test program's own
// execve: "path|arg1|arg2" each, for tests that check what would have run; the
// programs still run.
std::string TakeLaunchLog();
// Host folders opened since the last call: by listings, name lookups and the space
// used on a drive of capped size.
uint32_t TakeFolderReadCount();

}  // namespace host
