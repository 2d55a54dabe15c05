// A file written from memory outside the data segment, for the small probes that
// SETUPGO and the harness start.
#pragma once

#include <cstdint>

// Writes `count` bytes at `segment`:`offset` to a new file `name` in the current folder.
void WriteFarFile(const char* name, uint16_t segment, uint16_t offset, uint16_t count);
