// DOS file, directory and program services. A name longer than 79 characters, as given
// or expanded, fails with path not found and is never cut. Failures come back as DOS
// error codes: 0 is success.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "platform/heap.h"

namespace platform {

enum Attribute : uint8_t {
    kReadOnly = 1, kHidden = 2, kSystem = 4, kVolumeLabel = 8, kDirectory = 16, kArchive = 32,
};
// Every kind of entry, a root's volume label too.
constexpr uint8_t kAnyEntry = 63;

enum ErrorCode : uint16_t {
    kNoError = 0, kFileNotFound = 2, kPathNotFound = 3, kTooManyOpenFiles = 4,
    kAccessDenied = 5, kInvalidHandle = 6, kInvalidDrive = 15, kNoMoreFiles = 18,
    kDiskReadError = 100, kDiskWriteError = 101, kFileNotOpen = 103, kHeapOverflow = 203,
    kInvalidPointer = 204,
};

// The outcome of one operation; it must be read.
struct [[nodiscard]] IOResult {
    uint16_t code;
    constexpr bool Succeeded() const { return code == 0; }
    constexpr bool Failed() const { return code != 0; }
};

// Code of the last failed operation, 0 for none; reading clears it.
uint16_t LastIOResult();

// Writes "Runtime error " and the code, and ends the program with the code.
[[noreturn]] void FatalIOError(uint16_t code);
// For operations whose failure is not tested one by one.
inline void OrFatal(IOResult result) {
    if (result.Failed()) FatalIOError(result.code);
}
[[noreturn]] void ExitProgram(uint8_t code);

// What puts right a command caught half-way: a partial copy erased, a source's
// attributes given back, typed lines stored. The platform runs it once on every way
// out it can catch (ExitProgram, FatalIOError, Ctrl+Break, a request to end from
// outside) before it closes the files. One at a time; nullptr removes it. It may end
// the program through FatalIOError itself; it is not run again then.
using CleanUp = void (*)();
void SetCleanUp(CleanUp cleanUp);

// ----- Directory search -----------------------------------------------------------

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

// ----- Drives and directories -----------------------------------------------------

// Free bytes of drive `drive` (0 the current, 1 A, 2 B ...); -1 for a missing drive.
int32_t FreeDiskSpace(uint8_t drive);
// Letter, ":\" and the drive's current path; a missing drive gives letter and ":\".
Text255 CurrentDirectory(uint8_t drive);
// Empty does nothing. A second character ":" selects the drive first (error 15) and
// stays selected when the directory part fails; exactly "X:" ends there. A directory
// deeper than 66 characters ("C:\" and 63) is path not found, for MakeDirectory too.
IOResult ChangeDirectory(TextView path);
// ChangeDirectory("..") without the general path expansion, which SETUPGO.EXE, whose
// only change of directory this is, cannot afford.
IOResult ChangeToParentDirectory();
IOResult MakeDirectory(TextView path);
IOResult RemoveDirectory(TextView path);
// Read-only files are refused with error 5.
IOResult EraseFile(TextView name);
// Results go to SearchError, not LastIOResult; a failed read gives 0.
uint8_t GetAttributes(TextView name);
void SetAttributes(TextView name, uint8_t attributes);

// Drive letter, ":\", the drive's current directory for a relative name, "." and ".."
// resolved (never above the root), a to z upper-cased. "X:" gives X's current
// directory with a final "\". Nothing is cut to 79; one too long for the text is left
// full (255 characters), never shortened.
Text255 ExpandPath(TextView path);

// True when both names reach one existing file, however they are written (another
// drive letter on the same folder, another case, a short alias, "." or "..").
bool IsSameFile(TextView first, TextView second);
// The one rule for "copying one onto the other would empty it unread": the full
// expansions alike (ignoring case), or IsSameFile.
bool NamesOneFile(TextView first, TextView second);

struct FileNameParts {
    ShortText<67> directory;  // up to and including the last "\" or ":"
    ShortText<8> name;        // up to the first "."
    ShortText<4> extension;   // from that "." on
};
FileNameParts SplitFileName(TextView path);

// ----- Files --------------------------------------------------------------------------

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

// ----- Programs -----------------------------------------------------------------------

// Starts the program and waits for its end. At most 126 characters of the tail are
// used; the environment is inherited. Nobody reads the outcome.
void ExecuteProgram(TextView path, TextView tail);

// The program's own parameters, split at blanks and control characters; 1-based; a
// missing one is empty.
uint8_t ParameterCount();
Text255 ProgramParameter(uint8_t index);

// One line on standard output (the tools' fixed lines).
void WriteStandardOutputLine(TextView line);

}  // namespace platform
