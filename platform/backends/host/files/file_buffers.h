// Read-ahead and write-behind of the open files, so that neither text lines nor small
// blocks cost a host call each.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/backends/host/files/file_table.h"

namespace host {

// The next byte without taking it, -1 at the end, -2 on a read failure.
int PeekByte(OpenFile& file);
// Takes the byte PeekByte showed.
void TakeByte(OpenFile& file);
// Bytes read ahead are given back to the host file, so writes and positions are exact.
void DropReadAhead(OpenFile& file);
// Host files: up to `count` bytes, read ahead in large pieces; -1 on a failure.
int32_t ReadFromHostFile(OpenFile& file, char* bytes, uint16_t count);
// Host files on uncapped drives: the bytes are kept and handed over in large pieces;
// false when this or an earlier hand-over took fewer.
bool QueueWrite(OpenFile& file, const char* bytes, size_t count);
// Hands the pending bytes to the host; false when this or an earlier hand-over took
// fewer (reported once).
bool FlushWrites(OpenFile& file);
// Every byte to a host descriptor; `written` says how many made it.
bool WriteAllToHost(int descriptor, const char* bytes, size_t count, size_t& written);

}  // namespace host
