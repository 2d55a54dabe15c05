// The files of a case folder as the runner reads and writes them, and the notes file
// where it says why a case got no results.
#pragma once

#include <cstdint>

#include "core/short_text.h"

namespace caserun {

// Up to the first line end; false when the file is missing or cannot be read, `line`
// then empty.
bool ReadFirstLine(TextView name, Text255& line);
// Creates or empties the file and stores the bytes; false on any failure.
bool WriteWholeFile(TextView name, const void* bytes, uint16_t count);
// Adds the line and a line end to the end of `name`, creating it when missing.
void AppendLine(TextView name, TextView line);

}  // namespace caserun
