// Open files: byte, record and text files and the devices NUL and CON, opened, read,
// written, sized and closed, and the attributes of entries. A name longer than 79
// characters, as given or expanded, fails with path not found and is never cut.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "platform/api/errors.h"
#include "platform/api/heap.h"

namespace platform {

// The largest size, byte count or free space a figure holds (32 bits, signed); a larger
// one is given as this.
constexpr int32_t kLargestFigure = 2147483647;

enum Attribute : uint8_t {
    kReadOnly = 1, kHidden = 2, kSystem = 4, kVolumeLabel = 8, kDirectory = 16, kArchive = 32,
};
// Every kind of entry, a root's volume label too.
constexpr uint8_t kAnyEntry = 63;

// Results go to SearchError (search.h), not LastIOResult; a failed read gives 0.
uint8_t GetAttributes(TextView name);
void SetAttributes(TextView name, uint8_t attributes);

// An open file; kClosed when none. Byte and record files are opened for reading and
// writing; text input read-only. The empty name is standard input or output; NUL
// (any directory, any extension) and CON are devices.
struct FileHandle {
    static constexpr int16_t kClosed = -1;
    int16_t handle = kClosed;
    bool IsOpen() const { return handle != kClosed; }
};

// An existing file for reading and writing; a read-only file fails with error 5.
IOResult OpenExistingFile(FileHandle& file, TextView name);
// An existing text for reading only.
IOResult OpenTextForReading(FileHandle& file, TextView name);
// A file the program ships with, for reading only, `name` relative to where those
// files lie: on DOS the program's own folder; on the host an installed program's data
// folder. Error 2 when the program has no such folder (the host's build tree).
IOResult OpenProgramFile(FileHandle& file, TextView name);
// OpenExistingFile, OpenTextForReading or OpenProgramFile.
using FileOpener = IOResult (*)(FileHandle& file, TextView name);
// Creates or empties the file, with the normal attribute; opened for writing.
IOResult CreateFile(FileHandle& file, TextView name);
IOResult CloseFile(FileHandle& file);

// At most `count` bytes; fewer at the end of the file.
IOResult ReadBlock(FileHandle& file, void* buffer, uint16_t count, uint16_t& bytesRead);
// Exactly `size` bytes, or error 100 when the file ends first.
IOResult ReadRecord(FileHandle& file, void* buffer, uint16_t size);
// All `count` bytes, or error 101 when fewer were stored (a full disk). Bytes may be
// held back and stored in larger pieces: FlushFile and CloseFile store them and report
// a shortfall then.
IOResult WriteBlock(FileHandle& file, const void* buffer, uint16_t count);
// ReadBlock and WriteBlock with the bytes in a heap block, from byte `offset` of it on.
IOResult ReadIntoBlock(FileHandle& file, HeapBlock block, uint32_t offset, uint16_t count, uint16_t& bytesRead);
IOResult WriteFromBlock(FileHandle& file, HeapBlock block, uint32_t offset, uint16_t count);
// ReadIntoBlock from `source` into `buffer`, then WriteFromBlock of the bytes read to
// `destination`. The result is the read's; `stored` is false when the write failed
// (LastIOResult then holds its code). Between two files of the host the bytes may
// move inside it, ahead of the blocks and without passing through `buffer`.
IOResult TransferBlock(FileHandle& source, FileHandle& destination, HeapBlock buffer, uint16_t count,
                       uint16_t& bytesMoved, bool& stored);
// Every byte held back reaches the disk; error 101 when it took fewer.
IOResult FlushFile(FileHandle& file);
IOResult FileSize(FileHandle& file, int32_t& size);
// What the true size leaves over after whole pieces of `pieceSize` bytes (a power of
// two): right past 2 GiB too, where FileSize gives 2,147,483,647.
IOResult FileSizeRemainder(FileHandle& file, uint16_t pieceSize, uint16_t& remainder);
// Byte and record files: the position has reached the size.
IOResult AtEndOfFile(FileHandle& file, bool& atEnd);

// Text: no character left, or the next one is Ctrl-Z.
IOResult AtEndOfText(FileHandle& file, bool& atEnd);
// Characters up to a carriage return, Ctrl-Z or the end; those past the line's
// capacity are read and dropped; then the carriage return and a line feed right after
// it are consumed. A lone line feed is an ordinary character. On a failure `line`
// holds what was read before it.
IOResult ReadTextLine(FileHandle& file, ShortTextBase& line);
// The characters, then carriage return and line feed.
IOResult WriteTextLine(FileHandle& file, TextView line);

}  // namespace platform
