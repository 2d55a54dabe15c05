// The pieces of the DIR listing: the header lines, one entry's row, the pause between
// pages, the closing lines, and the tally of what was listed.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "platform/api/paths.h"
#include "platform/api/search.h"

// Entries listed and their bytes. Host folders can hold more than a DOS directory
// ever did, so both stop at their type's maximum instead of wrapping.
struct ListingTally {
    int16_t entryCount = 0;
    int32_t totalSize = 0;

    void Add(int32_t size);
};

// The drive the listing names: the first character of the expanded directory.
inline char ListingDriveLetter(const platform::FileNameParts& expanded) {
    return expanded.directory.IsEmpty() ? '\0' : expanded.directory[0];
}

// The volume line of the drive, then the directory line and one empty line.
void WriteListingHeader(const platform::FileNameParts& expanded);
// kPressEnterToContinue, a line read and thrown away, then the prompt's row
// erased so that the next entry takes it.
void PauseListing();
// Name, extension, size or directory marker, date and time at their columns.
void WriteEntryRow(const platform::SearchRecord& entry);
// The count and byte total, then the free space of the drive.
void WriteClosingLines(const ListingTally& tally, char driveLetter);
