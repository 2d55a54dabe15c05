// Files and folders laid down, read back and cleared with raw INT 21h calls, never
// through the backend under test.
#include "tests/contract/dos/local_drives.h"

#include "tests/contract/backend_seam.h"
#include "tests/contract/dos/raw_dos.h"

namespace contract::dos {
namespace {

constexpr uint16_t kChunk = 512;
// Hidden, system and directories too.
constexpr uint16_t kEveryEntry = 0x16;
constexpr uint8_t kDirectoryBit = 0x10;

uint8_t chunk[kChunk];

// The DTA of a search: the attribute at 21, the NUL-terminated name at 30.
struct FoundEntry {
    uint8_t bytes[43];
    uint8_t Attribute() const { return bytes[21]; }
    TextView Name() const {
        uint8_t length = 0;
        while (bytes[30 + length] != 0 && length < 12) ++length;
        return TextView(reinterpret_cast<const char*>(bytes + 30), length);
    }
};

bool CallOnName(uint16_t ax, TextView path, uint16_t cx = 0) {
    Registers registers;
    registers.ax = ax;
    registers.cx = cx;
    return CallDosOnName(registers, DosName(path));
}

bool Call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, const void* dx = nullptr) {
    Registers registers;
    registers.ax = ax;
    registers.bx = bx;
    registers.cx = cx;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(dx));
    return CallDos(registers);
}

Text255 InFolder(TextView folder, TextView name) {
    Text255 path(folder);
    path.Append('\\');
    path.Append(name);
    return path;
}

// Erases the folder's files as a search meets them; the first subfolder met, if any,
// comes back in `subfolder`. Whether anything was erased.
bool EraseFilesUpToAFolder(TextView folder, Text255& subfolder) {
    FoundEntry found;
    (void)Call(0x1a00, 0, 0, found.bytes);
    bool erased = false;
    for (bool more = CallOnName(0x4e00, InFolder(folder, "*.*"), kEveryEntry); more; more = Call(0x4f00)) {
        TextView name = found.Name();
        if (name == TextView(".") || name == TextView("..")) continue;
        Text255 entry = InFolder(folder, name);
        if ((found.Attribute() & kDirectoryBit) != 0) {
            subfolder = entry.View();
            return erased;
        }
        (void)CallOnName(0x4301, entry);  // read-only no more
        erased = CallOnName(0x4100, entry) || erased;
    }
    return erased;
}

// Each subfolder emptied before it is removed; a search starts afresh after each.
void ClearFolder(TextView folder) {
    for (;;) {
        Text255 subfolder;
        bool erased = EraseFilesUpToAFolder(folder, subfolder);
        if (!subfolder.IsEmpty()) {
            ClearFolder(subfolder);
            if (!CallOnName(0x3a00, subfolder)) return;
        } else if (!erased) {
            return;
        }
    }
}

// Every folder of the path, from the top; the last one too when `lastToo`.
void MakeFolders(TextView path, bool lastToo) {
    for (uint8_t end = 3; end <= path.Length(); ++end) {
        bool atEnd = end == path.Length();
        if (atEnd ? lastToo : path[end] == '\\') (void)CallOnName(0x3900, path.Slice(0, end));
    }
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
    (void)Call(0x3e00, handle);
    return same && position == count;
}

}  // namespace

void SelectDrive(char letter) {
    Registers registers;
    registers.ax = 0x0e00;
    registers.dx = static_cast<uint16_t>(letter - 'A');
    (void)CallDos(registers);
}

bool ChangeFolder(TextView path) { return CallOnName(0x3b00, path); }

// DOS removes no folder that is a drive's current directory: the root is made current
// first.
void ClearDrive(char letter) {
    const char root[] = {letter, ':', '\\'};
    (void)ChangeFolder(TextView(root, 3));
    ClearFolder(TextView(root, 2));
}

}  // namespace contract::dos

namespace contract {

using dos::ReadAndCompare;

void PutFile(TextView path, const void* bytes, uint32_t count) {
    uint16_t handle;
    if (!dos::Create(path, handle)) return;
    (void)dos::Write(handle, bytes, static_cast<uint16_t>(count));
    (void)dos::Call(0x3e00, handle);
}

void PutFile(TextView path, uint32_t count, ByteAt byteAt) {
    uint16_t handle;
    if (!dos::Create(path, handle)) return;
    for (uint32_t position = 0; position < count; position += dos::kChunk) {
        uint16_t step = count - position < dos::kChunk ? static_cast<uint16_t>(count - position) : dos::kChunk;
        for (uint16_t index = 0; index < step; ++index) dos::chunk[index] = byteAt(position + index);
        if (!dos::Write(handle, dos::chunk, step)) break;
    }
    (void)dos::Call(0x3e00, handle);
}

void PutFolder(TextView path) { dos::MakeFolders(path, true); }

bool Exists(TextView path) { return dos::CallOnName(0x4300, path); }

bool FileHolds(TextView path, const void* bytes, uint32_t count) {
    const uint8_t* expected = static_cast<const uint8_t*>(bytes);
    return ReadAndCompare(path, count, [&](uint32_t position, uint16_t got) {
        for (uint16_t index = 0; index < got; ++index)
            if (dos::chunk[index] != expected[position + index]) return false;
        return true;
    });
}

bool FileHolds(TextView path, uint32_t count, ByteAt byteAt) {
    return ReadAndCompare(path, count, [&](uint32_t position, uint16_t got) {
        for (uint16_t index = 0; index < got; ++index)
            if (dos::chunk[index] != byteAt(position + index)) return false;
        return true;
    });
}

}  // namespace contract
