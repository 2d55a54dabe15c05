// Reading and writing bytes through INT 21h AH=3Fh and 40h; heap blocks pass through a
// small buffer of the stack, as DOS reads and writes only inside the data segment here.
#include "platform/dos.h"
#include "platform/dos/files/dos_call.h"

namespace platform {
namespace {

// Each staged copy takes this much stack: a larger piece means fewer DOS calls but a deeper frame.
constexpr uint16_t kStagingBytes = 512;

// DOS returns the byte count in AX, or its error number when carry is set, so `done` is a count
// only when this returns true.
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

}  // namespace

IOResult ReadBlock(FileHandle& file, void* buffer, uint16_t count, uint16_t& bytesRead) {
    // Cleared before the first check, so a failed read leaves 0 here; a short count at the end of
    // the file is still a success.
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
    // On a full disk DOS clears carry and stores fewer bytes, so the count has to be compared as
    // well.
    if (!Transfer(0x4000, file, buffer, count, done) || done < count) return dos::DosResult(false, kDiskWriteError);
    return {kNoError};
}

// Reads in pieces: a count of 1300 takes 512, 512 and 276 bytes. On a failure `bytesRead` keeps
// the total of the pieces already copied into the block.
IOResult ReadIntoBlock(FileHandle& file, HeapBlock block, uint32_t offset, uint16_t count, uint16_t& bytesRead) {
    bytesRead = 0;
    uint8_t staging[kStagingBytes];
    while (bytesRead < count) {
        uint16_t want = count - bytesRead < kStagingBytes ? count - bytesRead : kStagingBytes;
        uint16_t got = 0;
        IOResult result = ReadBlock(file, staging, want, got);
        if (result.Failed()) return result;
        CopyIntoBlock(block, offset + bytesRead, staging, got);
        bytesRead += got;
        // A short piece means the end of the file; a file ending exactly on a piece takes one more
        // read, which gets 0.
        if (got < want) break;
    }
    return {kNoError};
}

// Pieces written before a failure stay in the file, and the caller is not told how many. A count
// of 0 makes no DOS call.
IOResult WriteFromBlock(FileHandle& file, HeapBlock block, uint32_t offset, uint16_t count) {
    uint8_t staging[kStagingBytes];
    for (uint16_t written = 0; written < count;) {
        uint16_t step = count - written < kStagingBytes ? count - written : kStagingBytes;
        CopyOutOfBlock(block, offset + written, staging, step);
        IOResult result = WriteBlock(file, staging, step);
        if (result.Failed()) return result;
        written += step;
    }
    return {kNoError};
}

IOResult TransferBlock(FileHandle& source, FileHandle& destination, HeapBlock buffer, uint16_t count,
                       uint16_t& bytesMoved, bool& stored) {
    stored = false;
    IOResult read = ReadIntoBlock(source, buffer, 0, count, bytesMoved);
    // Nothing is written after a failed read, even when `bytesMoved` counts pieces that arrived
    // before it.
    if (read.Failed()) return read;
    // At the end of the source `bytesMoved` is 0, so no write happens and `stored` is true.
    stored = WriteFromBlock(destination, buffer, 0, bytesMoved).Succeeded();
    return read;
}

// Every write went straight to DOS: nothing is held back.
IOResult FlushFile(FileHandle& file) {
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    return {kNoError};
}

}  // namespace platform
