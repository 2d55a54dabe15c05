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

// The bytes at DS:DX, DS the data segment unless the caller set another.
bool Transfer(uint16_t function, FileHandle& file, dos::Registers& registers, uint16_t count, uint16_t& done) {
    registers.ax = function;
    registers.bx = static_cast<uint16_t>(file.handle);
    registers.cx = count;
    bool succeeded = dos::CallDos(registers);
    done = registers.ax;
    return succeeded;
}

bool Transfer(uint16_t function, FileHandle& file, const void* buffer, uint16_t count, uint16_t& done) {
    dos::Registers registers;
    registers.dx = dos::OffsetOf(buffer);
    return Transfer(function, file, registers, count, done);
}

// Transfer with the bytes at a far linear address: DS is that segment for the call
// alone, so no copy passes through the data segment.
bool TransferFar(uint16_t function, FileHandle& file, uint32_t address, uint16_t count, uint16_t& done) {
    dos::Registers registers;
    registers.ds = static_cast<uint16_t>(address >> 4);
    registers.dx = static_cast<uint16_t>(address & 15);
    return Transfer(function, file, registers, count, done);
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
