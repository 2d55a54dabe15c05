// What the rest of the DOS backend asks of the open searches.
#pragma once

namespace dos {

// Gives back the DOS memory of every open search before a program is started, so the
// program gets it; those searches then end at their next FindNextEntry.
void ReleaseSearchListings();
// ReleaseSearchListings once a search has run; null before, so that a program that
// never searches (SETUPGO) links no search through EXEC.
extern void (*searchesToRelease)();

}  // namespace dos
