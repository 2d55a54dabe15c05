// Reading and writing bytes through INT 21h AH=3Fh and 40h; heap blocks are read and
// written where they lie in DOS memory.
#include "platform/api/files.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/heap/heap_address.h"

namespace platform {
namespace {

// Small enough that a paragraph's offset (0-15) plus the bytes stay in one segment.
constexpr uint16_t kLargestFarStep = 0x8000;

uint16_t Step(uint16_t remaining) { return remaining < kLargestFarStep ? remaining : kLargestFarStep; }

bool Transfer(uint16_t function, FileHandle& file, const void* buffer, uint16_t count, uint16_t& done) {
    dos::Registers registers;
    registers.ax = function;
    registers.bx = static_cast<uint16_t>(file.handle);
    registers.cx = count;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(buffer));
    bool succeeded = dos::CallDos(registers);
    done = registers.ax;
    return succeeded;
}

// Transfer with the bytes at a far linear address: DS is that segment for the call
// alone, so no copy passes through the data segment.
bool TransferFar(uint16_t function, FileHandle& file, uint32_t address, uint16_t count, uint16_t& done) {
    uint16_t ax = function;
    bool failed = false;
    asm volatile("pushw %%ds\n\tmovw %w[segment], %%ds\n\tint $0x21\n\tpopw %%ds"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(static_cast<uint16_t>(file.handle)), "c"(count), "d"(static_cast<uint16_t>(address & 15)),
                   [segment] "r"(static_cast<uint16_t>(address >> 4))
                 : "memory");
    if (failed) return false;
    done = ax;
    return true;
}

}  // namespace

IOResult ReadBlock(FileHandle& file, void* buffer, uint16_t count, uint16_t& bytesRead) {
    bytesRead = 0;
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    uint16_t done = 0;
    if (!Transfer(0x3f00, file, buffer, count, done)) return dos::DosResult(false, kDiskReadError);
    bytesRead = done;
    return {kNoError};
}

IOResult WriteBlock(FileHandle& file, const void* buffer, uint16_t count) {
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    uint16_t done = 0;
    if (!Transfer(0x4000, file, buffer, count, done) || done < count) return dos::DosResult(false, kDiskWriteError);
    return {kNoError};
}

IOResult ReadIntoBlock(FileHandle& file, HeapBlock block, uint32_t offset, uint16_t count, uint16_t& bytesRead) {
    bytesRead = 0;
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    if (count == 0) return {kNoError};
    uint32_t address = dos::HeapAddress(block, offset, count);
    while (bytesRead < count) {
        uint16_t want = Step(count - bytesRead);
        uint16_t got = 0;
        if (!TransferFar(0x3f00, file, address + bytesRead, want, got)) return dos::DosResult(false, kDiskReadError);
        bytesRead += got;
        if (got < want) break;
    }
    return {kNoError};
}

IOResult WriteFromBlock(FileHandle& file, HeapBlock block, uint32_t offset, uint16_t count) {
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    if (count == 0) return {kNoError};
    uint32_t address = dos::HeapAddress(block, offset, count);
    for (uint16_t written = 0; written < count;) {
        uint16_t step = Step(count - written), done = 0;
        if (!TransferFar(0x4000, file, address + written, step, done) || done < step)
            return dos::DosResult(false, kDiskWriteError);
        written += step;
    }
    return {kNoError};
}

// Every write went straight to DOS: nothing is held back.
IOResult FlushFile(FileHandle& file) {
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    return {kNoError};
}

}  // namespace platform
