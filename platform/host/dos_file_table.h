// The open files behind FileHandle: host files, the null device and the standard
// streams (the console while it runs), with a read buffer each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/dos.h"
#include "platform/host/drive_table.h"

namespace host {

enum class FileKind { kHostFile, kNull, kStream };

struct OpenFile {
    FileKind kind = FileKind::kNull;
    int descriptor = -1;
    bool writable = false;
    bool forInput = false;     // streams: standard input rather than output
    Drive* drive = nullptr;    // the drive a host file is on, for its cap
    std::unique_ptr<char[]> buffer;
    size_t bufferStart = 0;    // next unread byte
    size_t bufferEnd = 0;
    int pushedBack = -1;       // streams: a byte looked at and not yet taken
};

// A free slot, or error 4 when every slot is taken.
platform::IOResult AddOpenFile(OpenFile&& file, platform::FileHandle& handle);
// nullptr for a handle that is not open.
OpenFile* FindOpenFile(const platform::FileHandle& handle);
// Closes the slot's host descriptor, if any, and frees it.
void ReleaseOpenFile(platform::FileHandle& handle);
void CloseAllFiles();

// The next byte without taking it, -1 at the end, -2 on a read failure.
int PeekByte(OpenFile& file);
// Takes the byte PeekByte showed.
void TakeByte(OpenFile& file);
// Bytes read ahead are given back to the host file, so writes and positions are exact.
void DropReadAhead(OpenFile& file);
// Host files: up to `count` bytes, read ahead in large pieces; -1 on a failure.
int32_t ReadFromHostFile(OpenFile& file, char* bytes, uint16_t count);
// Every byte to a host descriptor; `written` says how many made it.
bool WriteAllToHost(int descriptor, const char* bytes, size_t count, size_t& written);
// All the bytes to an open file, or 101 when the disk took fewer.
platform::IOResult WriteToFile(platform::FileHandle& handle, const char* bytes, size_t count);

}  // namespace host
