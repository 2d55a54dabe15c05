// A file's size, its low bits past 2 GiB (which the 32-bit signed FileSize cannot give)
// and whether the position has reached it.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/api/files.h"
#include "platform/backends/host/files/file_buffers.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/files_transfer.h"
#include "platform/portable/io_results.h"

namespace platform {

IOResult FileSize(FileHandle& handle, int32_t& size) {
    size = 0;
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return platform::RecordIOResult(kFileNotOpen);
    if (file->kind != host::FileKind::kHostFile) return IOResult{kNoError};
    if (!host::FlushWrites(*file)) return platform::RecordIOResult(kDiskWriteError);
    struct stat info;
    if (::fstat(file->descriptor, &info) != 0) return platform::RecordIOResult(kDiskReadError);
    size = static_cast<int32_t>(info.st_size > kLargestFigure ? kLargestFigure : info.st_size);
    return IOResult{kNoError};
}

IOResult FileSizeRemainder(FileHandle& handle, uint16_t pieceSize, uint16_t& remainder) {
    remainder = 0;
    // Bytes held back count; a device has size 0.
    IOResult flushed = FlushFile(handle);
    if (flushed.Failed()) return flushed;
    host::OpenFile* file = host::FindOpenFile(handle);
    struct stat info;
    if (file->kind != host::FileKind::kHostFile) return IOResult{kNoError};
    if (::fstat(file->descriptor, &info) != 0) return platform::RecordIOResult(kDiskReadError);
    remainder = static_cast<uint16_t>(static_cast<uint64_t>(info.st_size) & (pieceSize - 1u));
    return IOResult{kNoError};
}

IOResult AtEndOfFile(FileHandle& handle, bool& atEnd) {
    atEnd = true;
    host::OpenFile* file = host::FindOpenFileMidTransfer(handle);
    if (file == nullptr) return platform::RecordIOResult(kFileNotOpen);
    // Bytes moved ahead and not yet taken: the end is not reached, and asking the host
    // after every block would cost more than the copying.
    if (file->transferSource && file->transferAhead > 0) {
        atEnd = false;
        return IOResult{kNoError};
    }
    host::SettleTransfer(*file);
    // A device opened as a byte or record file has size 0, so it is at its end at once:
    // loading or dumping CON as a message file reads nothing from the keyboard.
    if (file->kind != host::FileKind::kHostFile) return IOResult{kNoError};
    // Bytes read ahead and not yet taken: the end is not reached.
    if (file->bufferStart < file->bufferEnd) {
        atEnd = false;
        return IOResult{kNoError};
    }
    if (!host::FlushWrites(*file)) return platform::RecordIOResult(kDiskWriteError);
    struct stat info;
    if (::fstat(file->descriptor, &info) != 0) return platform::RecordIOResult(kDiskReadError);
    off_t position = ::lseek(file->descriptor, 0, SEEK_CUR);
    position -= static_cast<off_t>(file->bufferEnd - file->bufferStart);
    atEnd = position >= info.st_size;
    return IOResult{kNoError};
}

}  // namespace platform
