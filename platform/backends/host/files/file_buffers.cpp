// Read-ahead and write-behind of host files, so that neither text lines nor small
// blocks cost a host call each. Bytes held back are stored before anything else looks
// at the file; a shortfall is reported by the next write, flush or close.
#include "platform/backends/host/files/file_buffers.h"

#include <unistd.h>

#include <cstring>

#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/interrupted_calls.h"
#include "platform/backends/host/files/standard_streams.h"

namespace host {

namespace {

constexpr size_t kBufferBytes = 65536;

// Overwrites the whole buffer, so callers come here only once bufferStart has caught up with
// bufferEnd. Gives 0 with bytes ready, -1 at the end of the file and -2 on a failed read, which
// leaves the range as it was.
int FillBuffer(OpenFile& file) {
    if (!file.buffer) file.buffer.reset(new char[kBufferBytes]);
    ssize_t got = RetryInterrupted([&file] { return ::read(file.descriptor, file.buffer.get(), kBufferBytes); });
    if (got < 0) return -2;
    file.bufferStart = 0;
    file.bufferEnd = static_cast<size_t>(got);
    return got == 0 ? -1 : 0;
}

size_t TakeBuffered(OpenFile& file, char* bytes, size_t count) {
    size_t buffered = file.bufferEnd - file.bufferStart;
    size_t taken = buffered < count ? buffered : count;
    if (taken == 0) return 0;
    std::memcpy(bytes, file.buffer.get() + file.bufferStart, taken);
    file.bufferStart += taken;
    return taken;
}

}  // namespace

// The count goes back to zero even when the host took only part: the rest is dropped, not retried,
// and pendingLost carries that into the result. Clearing the flag is what makes the loss reported
// once.
bool FlushWrites(OpenFile& file) {
    if (file.pendingCount > 0) {
        size_t written = 0;
        if (!WriteAllToHost(file.descriptor, file.pending.get(), file.pendingCount, written))
            file.pendingLost = true;
        file.pendingCount = 0;
    }
    bool stored = !file.pendingLost;
    file.pendingLost = false;
    return stored;
}

bool QueueWrite(OpenFile& file, const char* bytes, size_t count) {
    if (!file.pending) file.pending.reset(new char[kBufferBytes]);
    if (file.pendingCount + count > kBufferBytes && !FlushWrites(file)) return false;
    // With 60000 bytes pending, a block of 10000 flushes first and is then queued; one of 65536 or
    // more skips the buffer. By then nothing is pending, so the order in the file is kept.
    if (count >= kBufferBytes) {
        size_t written = 0;
        return WriteAllToHost(file.descriptor, bytes, count, written);
    }
    std::memcpy(file.pending.get() + file.pendingCount, bytes, count);
    file.pendingCount += count;
    return !file.pendingLost;
}

bool WriteAllToHost(int descriptor, const char* bytes, size_t count, size_t& written) {
    written = 0;
    while (written < count) {
        ssize_t put = RetryInterrupted([&] { return ::write(descriptor, bytes + written, count - written); });
        // A write that takes nothing counts as a failure, or the loop might never end.
        if (put <= 0) return false;
        written += static_cast<size_t>(put);
    }
    return true;
}

int PeekByte(OpenFile& file) {
    switch (file.kind) {
    case FileKind::kNull:
        return -1;
    case FileKind::kStream:
        if (!file.forInput) return -1;
        if (file.pushedBack < 0) file.pushedBack = ReadStandardInputByte();
        return file.pushedBack;
    case FileKind::kHostFile:
        break;
    }
    // The host's position lags behind by the pending bytes, so they must be written before a read.
    if (file.pendingCount > 0 && !FlushWrites(file)) return -2;
    if (file.bufferStart == file.bufferEnd) {
        int filled = FillBuffer(file);
        if (filled < 0) return filled;
    }
    // Through unsigned char, byte 0xFF becomes 255 and cannot be mistaken for -1, the end.
    return static_cast<unsigned char>(file.buffer[file.bufferStart]);
}

void TakeByte(OpenFile& file) {
    if (file.kind == FileKind::kStream) {
        file.pushedBack = -1;
        return;
    }
    if (file.bufferStart < file.bufferEnd) ++file.bufferStart;
}

void DropReadAhead(OpenFile& file) {
    if (file.kind != FileKind::kHostFile || file.bufferStart == file.bufferEnd) return;
    // After 65536 bytes read and 100 taken, the host position is 65436 too far on; moving back
    // makes it match what the caller consumed.
    off_t unread = static_cast<off_t>(file.bufferEnd - file.bufferStart);
    ::lseek(file.descriptor, -unread, SEEK_CUR);
    file.bufferStart = file.bufferEnd = 0;
}

int32_t ReadFromHostFile(OpenFile& file, char* bytes, uint16_t count) {
    if (file.pendingCount > 0 && !FlushWrites(file)) return -1;
    size_t got = TakeBuffered(file, bytes, count);
    if (got == count) return static_cast<int32_t>(got);
    // Large reads go straight to the caller; small ones through the read-ahead.
    if (count - got < kBufferBytes / 4) {
        // The read-ahead is empty here, since TakeBuffered fell short of count. At the end of the
        // file (-1) nothing is added and the loop below meets the end itself.
        int filled = FillBuffer(file);
        if (filled == -2) return -1;
        got += TakeBuffered(file, bytes + got, count - got);
    }
    while (got < count) {
        ssize_t read = RetryInterrupted([&] { return ::read(file.descriptor, bytes + got, count - got); });
        if (read < 0) return -1;
        if (read == 0) break;
        got += static_cast<size_t>(read);
    }
    return static_cast<int32_t>(got);
}

}  // namespace host
