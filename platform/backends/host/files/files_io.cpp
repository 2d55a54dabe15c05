// Reading and writing byte and record files.
#include "platform/backends/host/files/files_io.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/api/files.h"
#include "platform/backends/host/drives/drives_space.h"
#include "platform/backends/host/files/file_buffers.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/files_transfer.h"
#include "platform/backends/host/files/standard_streams.h"
#include "platform/backends/host/heap/heap_arena.h"
#include "platform/portable/io_results.h"

namespace platform {

namespace {

// Bytes from a stream: up to `count`, ending after a carriage return or at the end.
uint16_t ReadStream(host::OpenFile& file, char* buffer, uint16_t count) {
    uint16_t got = 0;
    while (got < count) {
        int byte = host::PeekByte(file);
        if (byte < 0) break;
        host::TakeByte(file);
        buffer[got++] = static_cast<char>(byte);
        if (byte == '\r') break;
    }
    return got;
}

// What a capped drive lets the write store: bytes past the file's end need room.
size_t WritableCount(host::OpenFile& file, size_t count) {
    if (file.drive == nullptr || !file.drive->capped) return count;
    struct stat info;
    if (::fstat(file.descriptor, &info) != 0) return count;
    off_t position = ::lseek(file.descriptor, 0, SEEK_CUR);
    int64_t end = static_cast<int64_t>(position) + static_cast<int64_t>(count);
    int64_t growth = end - static_cast<int64_t>(info.st_size);
    if (growth <= 0) return count;
    uint64_t room = host::RoomLeft(*file.drive, static_cast<uint64_t>(growth));
    return count - static_cast<size_t>(static_cast<uint64_t>(growth) - room);
}

// On a capped drive every write reaches the host at once, so each one knows what the
// cap let it store; elsewhere writes are held back and stored in large pieces.
IOResult WriteHost(host::OpenFile& file, const char* bytes, size_t count) {
    host::DropReadAhead(file);
    bool capped = file.drive != nullptr && file.drive->capped;
    if (!capped) {
        if (!host::QueueWrite(file, bytes, count)) return platform::RecordIOResult(kDiskWriteError);
        return IOResult{kNoError};
    }
    struct stat before;
    bool known = capped && ::fstat(file.descriptor, &before) == 0;
    size_t allowed = WritableCount(file, count);
    size_t written = 0;
    bool complete = host::WriteAllToHost(file.descriptor, bytes, allowed, written);
    struct stat after;
    if (known && ::fstat(file.descriptor, &after) == 0)
        host::NoteUsedBytes(*file.drive, static_cast<int64_t>(after.st_size) - static_cast<int64_t>(before.st_size));
    if (!complete || written < count) return platform::RecordIOResult(kDiskWriteError);
    return IOResult{kNoError};
}

}  // namespace

}  // namespace platform

namespace host {

platform::IOResult WriteToFile(platform::FileHandle& handle, const char* bytes, size_t count) {
    using namespace platform;
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return platform::RecordIOResult(kFileNotOpen);
    if (!file->writable) return platform::RecordIOResult(kAccessDenied);
    switch (file->kind) {
    case host::FileKind::kNull:
        return IOResult{kNoError};
    case host::FileKind::kStream:
        host::WriteStandardOutputText(bytes, count);
        return IOResult{kNoError};
    case host::FileKind::kHostFile:
        break;
    }
    return WriteHost(*file, bytes, count);
}

}  // namespace host

namespace platform {

IOResult ReadBlock(FileHandle& handle, void* buffer, uint16_t count, uint16_t& bytesRead) {
    bytesRead = 0;
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return platform::RecordIOResult(kFileNotOpen);
    char* bytes = static_cast<char*>(buffer);
    if (file->kind == host::FileKind::kNull) return IOResult{kNoError};
    if (file->kind == host::FileKind::kStream) {
        bytesRead = ReadStream(*file, bytes, count);
        return IOResult{kNoError};
    }
    int32_t got = host::ReadFromHostFile(*file, bytes, count);
    if (got < 0) return platform::RecordIOResult(kDiskReadError);
    bytesRead = static_cast<uint16_t>(got);
    return IOResult{kNoError};
}

IOResult WriteBlock(FileHandle& handle, const void* buffer, uint16_t count) {
    return host::WriteToFile(handle, static_cast<const char*>(buffer), count);
}

// The block's range is checked before the file is touched, so a bad one moves no byte.
IOResult ReadIntoBlock(FileHandle& handle, HeapBlock block, uint32_t offset, uint16_t count, uint16_t& bytesRead) {
    return ReadBlock(handle, host::BlockBytes(block, offset, count), count, bytesRead);
}

IOResult WriteFromBlock(FileHandle& handle, HeapBlock block, uint32_t offset, uint16_t count) {
    return WriteBlock(handle, host::BlockBytes(block, offset, count), count);
}

IOResult FlushFile(FileHandle& handle) {
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return platform::RecordIOResult(kFileNotOpen);
    if (file->kind != host::FileKind::kHostFile) return IOResult{kNoError};
    if (!host::FlushWrites(*file)) return platform::RecordIOResult(kDiskWriteError);
    return IOResult{kNoError};
}

}  // namespace platform
