// The low bits of a file's true size, which the 32-bit signed FileSize cannot give
// past 2 GiB.
#include <sys/stat.h>

#include "platform/api/files.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/portable/io_results.h"

namespace platform {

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

}  // namespace platform
