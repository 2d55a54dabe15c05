// What the rest of the DOS backend asks of the open searches.
#pragma once

namespace platform::dos {

// Gives back the DOS memory of every open search before a program is started, so the
// program gets it; those searches then end at their next FindNextEntry.
void ReleaseSearchListings();

}  // namespace platform::dos
