// Directory searches: the entries a pattern and an attribute mask select, one at a
// time from a listing taken when the search starts, and the packed times they carry.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "platform/api/files.h"

namespace platform {

struct SearchRecord {
    ShortText<12> name;
    uint8_t attributes = 0;
    uint32_t packedTime = 0;
    int32_t size = 0;
    uint16_t searchHandle = 0;  // the platform's own; 0 when no search is open
};

// Starts a search; the listing is taken now, so changes made while it runs neither
// skip nor repeat an entry: COPY *.TXT ALL.TXT creates ALL.TXT in the folder it
// searches and must not meet it, and DEL and MOVE erase entries of the listing as it
// goes. Every backend gives this, walking a folder or not. Mask 8 returns only the
// volume label.
void FindFirstEntry(TextView pattern, uint8_t attributeMask, SearchRecord& record);
void FindNextEntry(SearchRecord& record);
// 0 when the last search call (or Get/SetAttributes) succeeded, else its DOS code.
int16_t SearchError();

struct FileTime {
    uint16_t year, month, day, hour, minute, second;
};
// Year 1980 + bits 25-31, month 21-24, day 16-20, hour 11-15, minute 5-10,
// second 2 x bits 0-4.
FileTime UnpackFileTime(uint32_t packed);

}  // namespace platform
