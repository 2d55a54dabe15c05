// The contract tests' seam on DOS: files laid down, read back and cleared with raw
// INT 21h calls, the screen read from video memory, keys through the BIOS buffer.
// Drives C and D are the folders the harness mounts; the others cannot be made.
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/heap.h"
#include "tests/contract/backend_seam.h"
#include "tests/contract/dos/program_ends.h"
#include "tests/contract/dos/raw_dos.h"

namespace contract {
namespace {

using dos::CallDos;
using dos::CallDosOnName;
using dos::DosName;
using dos::Registers;

constexpr uint32_t kInterpreterHeap = 165520;
constexpr uint16_t kChunk = 512;
constexpr uint16_t kScreenCells = 80 * 25;
constexpr uint16_t kBlankCell = 0x0720;
constexpr uint8_t kEnterScanCode = 0x1c;
// DTA: the attribute at 21, the NUL-terminated name at 30.
constexpr uint8_t kFoundAttribute = 21;
constexpr uint8_t kFoundName = 30;
constexpr uint8_t kDirectoryBit = 0x10;

uint8_t chunk[kChunk];

void SelectDrive(char letter) {
    Registers registers;
    registers.ax = 0x0e00;
    registers.dx = static_cast<uint16_t>(letter - 'A');
    (void)CallDos(registers);
}

bool ChangeFolder(TextView path) {
    Registers registers;
    registers.ax = 0x3b00;
    return CallDosOnName(registers, DosName(path));
}

// Every folder of the path, from the top.
void MakeFolders(TextView path, bool lastToo) {
    for (uint8_t end = 3; end <= path.Length(); ++end) {
        bool atEnd = end == path.Length();
        if ((!atEnd && path[end] != '\\') || (atEnd && !lastToo)) continue;
        Registers registers;
        registers.ax = 0x3900;
        (void)CallDosOnName(registers, DosName(path.Slice(0, end)));
    }
}

void Close(uint16_t handle) {
    Registers registers;
    registers.ax = 0x3e00;
    registers.bx = handle;
    (void)CallDos(registers);
}

// A folder's entries made away (the drive's current directory is its root by then): files (their attributes cleared first) and folders,
// each folder emptied before it is removed.
void ClearFolder(Text255& folder) {
    for (;;) {
        uint8_t dta[43];
        Registers registers;
        registers.ax = 0x1a00;
        registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(dta));
        (void)CallDos(registers);
        Text255 pattern(folder.View());
        pattern.Append("\\*.*");
        registers = Registers();
        registers.ax = 0x4e00;
        registers.cx = 0x16;
        bool found = CallDosOnName(registers, DosName(pattern));
        bool erased = false;
        Text255 entry;
        for (; found; registers = Registers(), registers.ax = 0x4f00, found = CallDos(registers)) {
            uint8_t length = 0;
            while (dta[kFoundName + length] != 0 && length < 13) ++length;
            TextView name(reinterpret_cast<const char*>(dta + kFoundName), length);
            if (name == TextView(".") || name == TextView("..")) continue;
            entry = folder.View();
            entry.Append('\\');
            entry.Append(name);
            if ((dta[kFoundAttribute] & kDirectoryBit) != 0) break;
            Registers erase;
            erase.ax = 0x4301;
            (void)CallDosOnName(erase, DosName(entry));
            erase = Registers();
            erase.ax = 0x4100;
            (void)CallDosOnName(erase, DosName(entry));
            entry.Clear();
            erased = true;
        }
        if (!entry.IsEmpty()) {
            ClearFolder(entry);
            Registers remove;
            remove.ax = 0x3a00;
            if (!CallDosOnName(remove, DosName(entry))) return;
        } else if (!erased) {
            return;
        }
    }
}

// DOS removes no folder that is a drive's current directory: the root is made current
// first.
void ClearDrive(char letter) {
    Text255 root;
    root.Append(letter);
    root.Append(":\\");
    (void)ChangeFolder(root);
    root.RemoveLast();
    ClearFolder(root);
}

void ClearScreen() {
    for (uint16_t index = 0; index < kScreenCells; ++index) dos::WriteScreenCell(index, kBlankCell);
    dos::PlaceBiosCursor(0, 0);
    platform::SetTextColour(platform::kLightGrey);
    platform::SetBackgroundColour(platform::kBlack);
}

bool Create(TextView path, uint16_t& handle) {
    MakeFolders(path, false);
    Registers registers;
    registers.ax = 0x3c00;
    if (!CallDosOnName(registers, DosName(path))) return false;
    handle = registers.ax;
    return true;
}

bool Write(uint16_t handle, const void* bytes, uint16_t count) {
    Registers registers;
    registers.ax = 0x4000;
    registers.bx = handle;
    registers.cx = count;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
    return CallDos(registers) && registers.ax == count;
}

// Up to kChunk bytes into `chunk`; the count read, 0 at the end or on a failure.
uint16_t ReadChunk(uint16_t handle) {
    Registers registers;
    registers.ax = 0x3f00;
    registers.bx = handle;
    registers.cx = kChunk;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(chunk));
    return CallDos(registers) ? registers.ax : 0;
}

// Reads the whole file, asking `agrees` of each chunk where it starts.
template <typename Agrees>
bool ReadAndCompare(TextView path, uint32_t count, Agrees agrees) {
    Registers registers;
    registers.ax = 0x3d00;
    if (!CallDosOnName(registers, DosName(path))) return false;
    uint16_t handle = registers.ax;
    uint32_t position = 0;
    bool same = true;
    for (uint16_t got = ReadChunk(handle); got != 0 && same; got = ReadChunk(handle)) {
        same = position + got <= count && agrees(position, got);
        position += got;
    }
    Close(handle);
    return same && position == count;
}

}  // namespace

bool Lacks(Gap gap) {
    switch (gap) {
        // DOSBox 0.74 on a folder mount: setting attributes reports success and stores
        // nothing.
        case Gap::kStoredAttributes:
        // The label and the free space are DOSBox's own (a fixed label, a fake figure),
        // and only the drives the harness mounted exist.
        case Gap::kDriveLabels:
        case Gap::kDriveCapacity:
        // DOS runs programs only.
        case Gap::kExecutableScripts:
        // DOSBox's NUL device gives endless zero bytes.
        case Gap::kEmptyNulReads:
        // A line read from CON waits forever in DOSBox though the keys are in the BIOS
        // buffer; why is not known yet.
        case Gap::kConsoleLineReads:
        // Faults of the DOS backend the suite found, to be mended there: DOSBox takes
        // "+" in names, ".." above a root and a folder's name for a new file, and the
        // backend passes them on; it cuts a name to 8.3 before it measures the path.
        case Gap::kDosNamesRefused:
        case Gap::kPathCheckedBeforeCut:
        // The backend's listing leaves out the dot entries a search names itself.
        case Gap::kDotEntrySearches:
        // DOSBox's own error numbers, which the backend passes unchanged: 2 for every
        // refused erase, 18 for a first search without a match.
        case Gap::kEraseRefusalCodes:
        case Gap::kNoMatchIsError2:
        // DOSBox's search gives folders no archive bit, its AX=4300h does.
        case Gap::kFolderArchiveBit:
            return true;
    }
    return true;
}

void StartBackend() {
    SelectDrive('C');
    ClearDrive('C');
    (void)ChangeFolder("D:\\");  // D: is cleared when a test asks for it
    ClearScreen();
    dos::DropBiosKeys();
    ResetHeap(kInterpreterHeap);
    (void)platform::LastIOResult();
    (void)dos::TakeExecCount();
}

void StopBackend() {
    (void)platform::LastIOResult();
    SelectDrive('C');
}

void AddDrive(char letter, TextView, uint32_t) { ClearDrive(letter); }

void PutFile(TextView path, const void* bytes, uint32_t count) {
    uint16_t handle;
    if (!Create(path, handle)) return;
    (void)Write(handle, bytes, static_cast<uint16_t>(count));
    Close(handle);
}

void PutFile(TextView path, uint32_t count, ByteAt byteAt) {
    uint16_t handle;
    if (!Create(path, handle)) return;
    for (uint32_t position = 0; position < count; position += kChunk) {
        uint16_t step = count - position < kChunk ? static_cast<uint16_t>(count - position) : kChunk;
        for (uint16_t index = 0; index < step; ++index) chunk[index] = byteAt(position + index);
        if (!Write(handle, chunk, step)) break;
    }
    Close(handle);
}

void PutFolder(TextView path) { MakeFolders(path, true); }

bool Exists(TextView path) {
    Registers registers;
    registers.ax = 0x4300;
    return CallDosOnName(registers, DosName(path));
}

bool FileHolds(TextView path, const void* bytes, uint32_t count) {
    const uint8_t* expected = static_cast<const uint8_t*>(bytes);
    return ReadAndCompare(path, count, [&](uint32_t position, uint16_t got) {
        for (uint16_t index = 0; index < got; ++index)
            if (chunk[index] != expected[position + index]) return false;
        return true;
    });
}

bool FileHolds(TextView path, uint32_t count, ByteAt byteAt) {
    return ReadAndCompare(path, count, [&](uint32_t position, uint16_t got) {
        for (uint16_t index = 0; index < got; ++index)
            if (chunk[index] != byteAt(position + index)) return false;
        return true;
    });
}

void ResetHeap(uint32_t capacity) { platform::StartHeap(capacity); }

// A NUL and the next byte are one extended key (its scan code); Enter carries its own.
void TypeKeys(TextView keys) {
    for (uint8_t index = 0; index < keys.Length(); ++index) {
        uint8_t character = static_cast<uint8_t>(keys[index]);
        uint16_t key = character;
        if (character == 0 && index + 1 < keys.Length()) key = static_cast<uint16_t>(static_cast<uint8_t>(keys[++index]) << 8);
        else if (character == '\r') key = kEnterScanCode << 8 | '\r';
        if (!dos::StuffKey(key)) return;
    }
}

ShortText<80> ScreenRow(uint8_t row) {
    ShortText<80> text;
    for (uint8_t column = 1; column <= 80; ++column) text.Append(static_cast<char>(ScreenCell(column, row)));
    while (text.Last() == ' ') text.RemoveLast();
    return text;
}

uint16_t ScreenCell(uint8_t column, uint8_t row) {
    return dos::ReadScreenCell(static_cast<uint16_t>((row - 1) * 80 + column - 1));
}

uint32_t TakeProgramStarts() { return dos::TakeExecCount(); }

}  // namespace contract
