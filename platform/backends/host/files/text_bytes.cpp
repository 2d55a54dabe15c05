// The bytes of an open text for the shared text rules: a host file's read-ahead, one
// byte at a time from a stream.
#include "platform/backends/host/files/file_buffers.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/standard_streams.h"
#include "platform/portable/text_bytes.h"
#include "platform/api/files.h"

namespace {

constexpr int kReadFailure = -2;
constexpr size_t kLongestView = 255;

}  // namespace

namespace platform {

IOResult TextBytesAtHand(FileHandle& handle, TextView& bytes) {
    bytes = TextView();
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return IOResult{kFileNotOpen};
    int byte = host::PeekByte(*file);
    if (byte == kReadFailure) return IOResult{kDiskReadError};
    if (byte < 0) return IOResult{kNoError};
    if (file->kind != host::FileKind::kHostFile) {
        file->peekedByte = static_cast<char>(byte);
        bytes = TextView(&file->peekedByte, 1);
        return IOResult{kNoError};
    }
    size_t available = file->bufferEnd - file->bufferStart;
    bytes = TextView(file->buffer.get() + file->bufferStart,
                     static_cast<uint8_t>(available < kLongestView ? available : kLongestView));
    return IOResult{kNoError};
}

void TakeTextBytes(FileHandle& handle, uint8_t count) {
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return;
    if (file->kind != host::FileKind::kHostFile) {
        host::TakeByte(*file);
        return;
    }
    size_t available = file->bufferEnd - file->bufferStart;
    file->bufferStart += count < available ? count : available;
}

// A host's own standard input ends its lines with a line feed alone.
bool EndsLinesAtLineFeed(FileHandle& handle) {
    host::OpenFile* file = host::FindOpenFile(handle);
    return file != nullptr && file->kind == host::FileKind::kStream && !host::StandardInputIsConsole();
}

}  // namespace platform
