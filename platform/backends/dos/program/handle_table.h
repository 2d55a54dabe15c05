// The program's own table of 40 file handles in the data segment, set in the PSP in
// place of DOS's 20, as DOS 3.0 programs set theirs: DOSBox loses standard input on its
// image drives after INT 21h AH=67h, and a table of our own needs no DOS memory.
#pragma once

#include <cstdint>

namespace dos {

// Copies the PSP's 20 handles into the table, marks the rest free and points the PSP
// (its count at 32h, its far pointer at 34h) at it. Once, before any file is opened.
void TakeOwnHandleTable();
// While the data segment is swapped out: the table copied to segment:offset, the PSP
// pointed there, so that the program started and DOS's end of ours find the handles.
void LendHandleTable(uint16_t segment, uint16_t offset);
// The table copied back from there and the PSP pointed at it in the data segment again,
// wherever that now lies.
void TakeHandleTableBack(uint16_t segment, uint16_t offset);

}  // namespace dos
