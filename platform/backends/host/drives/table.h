// The DOS drives as host folders: each letter's root, label, size cap and current
// directory, and which drive is current.
#pragma once

#include <cstdint>
#include <string>

namespace host {

struct Drive {
    char letter = 0;
    std::string root;          // host folder, absolute, no final "/"
    std::string label;         // up to 11 characters, upper-cased; empty for none
    bool capped = false;       // size= given
    uint64_t capacity = 0;     // bytes, with size=
    std::string directory;     // current directory below the root, DOS names: "A\B"
    bool followLinks = false;  // links=follow: links lead anywhere, out of the root too
    // The root folder, held open while the table holds the drive: names are resolved
    // from it (files/beneath.h).
    mutable int rootDescriptor = -1;
    // With size=: bytes the files under the root hold, as last counted and then kept
    // up to date by this layer's own writes.
    uint64_t usedBytes = 0;
    bool usedKnown = false;
};

// nullptr for a letter without a mapping; `letter` in either case.
Drive* FindDrive(char letter);
Drive* CurrentDrive();
char CurrentDriveLetter();
void SelectDrive(char letter);
// Drive number as the services take it: 0 the current, 1 A, 2 B ...
Drive* DriveByNumber(uint8_t number);

// Replaces the whole table (first entry becomes current unless SelectDrive follows),
// closing the roots the old one held open and opening the new ones.
void ReplaceDrives(Drive* drives, int count);
// Each drive, for walking them all.
int DriveCount();
Drive& DriveAt(int index);

}  // namespace host
