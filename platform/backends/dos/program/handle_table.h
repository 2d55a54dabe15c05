// The program's own table of 40 file handles in the data segment, set in the PSP in
// place of DOS's 20, as DOS 3.0 programs set theirs: DOSBox loses standard input on its
// image drives after INT 21h AH=67h, and a table of our own needs no DOS memory.
#pragma once

namespace dos {

// Copies the PSP's 20 handles into the table, marks the rest free and points the PSP
// (its count at 32h, its far pointer at 34h) at it. Once, before any file is opened.
void TakeOwnHandleTable();

}  // namespace dos
