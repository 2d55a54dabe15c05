/*
 * Keeps open files in a fixed table of slots and serves host files byte by byte from a read-ahead
 * buffer. A handle is just a slot index, and the pointer found for it holds until that slot is
 * released. Readers look with PeekByte and then consume with TakeByte. Filling the buffer moves
 * the descriptor's offset past what was consumed, so DropReadAhead must run before anything that
 * relies on that offset.
 */
#include "platform/host/dos_file_table.h"

#include <errno.h>
#include <unistd.h>

#include <vector>

#include "platform/host/dos_errors.h"
#include "platform/host/dos_standard_streams.h"

namespace host {

namespace {

// DOS gave a program about twenty; nested batch files each hold one.
constexpr size_t kOpenFileLimit = 64;
constexpr size_t kReadAheadBytes = 65536;

std::vector<std::unique_ptr<OpenFile>> slots(kOpenFileLimit);

// Overwrites the buffer from its start, so the old contents must be used up first. A failed read
// leaves the bounds equal, and the next peek tries again.
int FillBuffer(OpenFile& file) {
    if (!file.buffer) file.buffer.reset(new char[kReadAheadBytes]);
    for (;;) {
        ssize_t got = ::read(file.descriptor, file.buffer.get(), kReadAheadBytes);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -2;
        file.bufferStart = 0;
        file.bufferEnd = static_cast<size_t>(got);
        return got == 0 ? -1 : 0;
    }
}

}  // namespace

platform::IOResult AddOpenFile(OpenFile&& file, platform::FileHandle& handle) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        slots[i].reset(new OpenFile(std::move(file)));
        handle.handle = static_cast<int16_t>(i);
        return platform::IOResult{platform::kNoError};
    }
    // A full table still consumes the record: its descriptor is closed here, so the caller must
    // not close it again.
    if (file.descriptor >= 0) ::close(file.descriptor);
    return RecordIOResult(platform::kTooManyOpenFiles);
}

OpenFile* FindOpenFile(const platform::FileHandle& handle) {
    if (handle.handle < 0 || static_cast<size_t>(handle.handle) >= slots.size()) return nullptr;
    return slots[static_cast<size_t>(handle.handle)].get();
}

void ReleaseOpenFile(platform::FileHandle& handle) {
    OpenFile* file = FindOpenFile(handle);
    if (file != nullptr && file->descriptor >= 0) ::close(file->descriptor);
    if (file != nullptr) slots[static_cast<size_t>(handle.handle)].reset();
    handle.handle = platform::FileHandle::kClosed;
}

void CloseAllFiles() {
    for (auto& slot : slots) {
        if (slot && slot->descriptor >= 0) ::close(slot->descriptor);
        slot.reset();
    }
}

int PeekByte(OpenFile& file) {
    switch (file.kind) {
    case FileKind::kNull:
        return -1;
    case FileKind::kStream:
        if (!file.forInput) return -1;
        // A negative result is not held back: the field stays below zero and the next peek asks
        // standard input again.
        if (file.pushedBack < 0) file.pushedBack = ReadStandardInputByte();
        return file.pushedBack;
    case FileKind::kHostFile:
        break;
    }
    if (file.bufferStart == file.bufferEnd) {
        int filled = FillBuffer(file);
        if (filled < 0) return filled;
    }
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
    // With 100 bytes buffered and 30 taken, the offset moves back 70, to the first byte nobody has
    // consumed.
    off_t unread = static_cast<off_t>(file.bufferEnd - file.bufferStart);
    ::lseek(file.descriptor, -unread, SEEK_CUR);
    file.bufferStart = file.bufferEnd = 0;
}

}  // namespace host
