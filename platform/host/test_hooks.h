// What in-process tests use to drive the host platform: a console in memory with
// scripted keys, drives on temporary directories, injected faults and a replaceable
// exit.
#pragma once

#include <cstdint>
#include <string>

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

struct Cell {
    uint8_t character;  // CP437
    uint8_t attribute;  // background * 16 + foreground
};
Cell CellAt(uint8_t column, uint8_t row);
// One row as CP437 bytes, trailing blanks removed.
std::string RowText(uint8_t row);
// Every row up to the last non-empty one, joined by "\n".
std::string ScreenText();

// Drives as TREL_DRIVES gives them; the working directory picks the start drive and
// directory. Empty `drives` makes C: `defaultRoot`, or the working directory when that is
// empty. Returns false with the clear one-line reason in `error`.
bool ConfigureDrives(const std::string& drives, const std::string& workingDirectory,
                     std::string& error, const std::string& defaultRoot = "");
// Forgets open files, searches, aliases and the last error; drives stay.
void ResetDosState();
// The text-line read after `successfulReads` further successful ones fails with
// `code`, `failures` times in a row.
void InjectTextReadFault(uint16_t successfulReads, uint16_t code, uint16_t failures = 1);
// Heap for tests: capacity as StartHeap, everything free again.
void ResetHeap(uint32_t capacity);
// Programs started by ExecuteProgram since the last call: "path|arg1|arg2" each, for
// tests that check what would have run; the programs still run.
std::string TakeLaunchLog();
// Host folders read whole since the last call, by listings and by name lookups.
uint32_t TakeFolderReadCount();

}  // namespace host
