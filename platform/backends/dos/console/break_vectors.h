// Ctrl+Break (INT 1Bh) and DOS's Ctrl+C (INT 23h) caught into one flag while the
// console runs; the vectors found at the first catch go back on every way out.
#pragma once

namespace dos {

// Installs both handlers once; the vectors replaced are read at the first call only, so
// a stale INT 1Bh a child program left behind is overwritten, not kept.
void CatchBreak();
// Puts the vectors back (around a child program too); false when they were not taken.
bool ReleaseBreak();

bool BreakRaised();
// True when INT 1Bh or INT 23h leads to this program's handler: a vector left behind
// by an earlier run of the same program at the same place shows here too.
bool BreakVectorsLeadHere();

// On a raised break: the type-ahead dropped, "^C" and a line end shown, the program
// ended with code 255.
void ActOnBreak();

}  // namespace dos
