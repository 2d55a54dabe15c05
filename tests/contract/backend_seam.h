// What the contract tests need from a backend beyond the platform API: drives to
// make, files laid down and read back from outside, the heap, keys and the screen, the
// programs started and the way a program ends. Each backend's suite links one
// implementation (tests/contract/<backend>/); nothing here needs a standard library.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "core/text_view.h"

namespace contract {

// What a backend cannot give; the tests of it are skipped there.
enum class Gap : uint8_t {
    kStoredAttributes,  // attributes set through the API are kept
    kDriveLabels,       // a drive made with a volume label of the test's choice
    kDriveCapacity,     // a drive made with a size of the test's choice, its free space true
    kExecutableScripts, // a file of any content starts as a program
    kEmptyNulReads,     // reading the NUL device gives no bytes
    kConsoleLineReads,  // a text line read from the console device takes typed keys
    kDosNamesRefused,   // names DOS would refuse (a "+", ".." above a root, a folder's
                        // name made a file) are refused with the host's codes
    kPathCheckedBeforeCut,  // a name is 79 characters at most before its 8.3 cut
    kEraseRefusalCodes, // erasing a folder, a device or in a missing folder: 5, 5, 3
    kFolderArchiveBit,  // a search gives a folder the attributes GetAttributes gives
    kNoMatchIsError2,   // a first search with no match fails with 2, not 18
    kNewEntriesArchived,  // a file or folder made carries the archive bit
    kNewEntryTimes,     // a file made carries the time it was made
};
bool Lacks(Gap gap);
// A case every backend gives.
constexpr Gap kNone = static_cast<Gap>(255);

// Drive C empty and current at its root, the console blank (80 x 25, light grey on
// black, the cursor at 1,1), the heap empty at the interpreter's size, no key waiting.
void StartBackend();
// Forgets what the test left: open files, searches, the last error.
void StopBackend();

// Paths given to the seam are full DOS paths ("C:\DIR\NAME.EXT") of entries a test
// lays down or looks at without the platform API.

// Another drive, empty: `label` empty for none, `capacity` 0 for whatever the backend
// has (Lacks tells which of these it can give).
void AddDrive(char letter, TextView label = TextView(), uint32_t capacity = 0);
// A file of `count` bytes, its folders made as needed.
void PutFile(TextView path, const void* bytes, uint32_t count);
inline void PutFile(TextView path, TextView bytes) { PutFile(path, bytes.Data(), bytes.Length()); }
// The bytes given by `byteAt` for index 0 to count - 1: files larger than memory.
using ByteAt = uint8_t (*)(uint32_t index);
void PutFile(TextView path, uint32_t count, ByteAt byteAt);
void PutFolder(TextView path);
bool Exists(TextView path);
// Whether the file holds exactly these bytes.
bool FileHolds(TextView path, const void* bytes, uint32_t count);
inline bool FileHolds(TextView path, TextView bytes) { return FileHolds(path, bytes.Data(), bytes.Length()); }
bool FileHolds(TextView path, uint32_t count, ByteAt byteAt);

// An empty heap of `capacity` bytes.
void ResetHeap(uint32_t capacity);
// Keys the console delivers next ("\r" is Enter); at most 15 at a time.
void TypeKeys(TextView keys);
// A row of the screen (from 1), trailing blanks removed.
ShortText<80> ScreenRow(uint8_t row);
// The cell at `column`, `row` (from 1): the attribute times 256 plus the character.
uint16_t ScreenCell(uint8_t column, uint8_t row);
// Programs started since the last call.
uint32_t TakeProgramStarts();

// Runs `action(context)`; the code the program ended with inside it, -1 when it
// returned. EndCodeOf takes any callable.
int EndCodeOfCall(void (*action)(void* context), void* context);
template <typename Action>
int EndCodeOf(Action action) {
    return EndCodeOfCall([](void* context) { (*static_cast<Action*>(context))(); }, &action);
}

}  // namespace contract
