// Block transfers between files. Between two host files the host copies the bytes
// itself, a large piece ahead of the blocks, so they never pass through this program;
// the blocks then only take what was moved. Anything else goes through the buffer.
#include "platform/backends/host/files/files_transfer.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/api/files.h"
#include "platform/backends/host/files/file_buffers.h"
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/interrupted_calls.h"
#include "platform/portable/io_results.h"

namespace host {

namespace {

// Large enough that the host calls cost nothing beside the copying, small enough that
// a full disk shows within a few hundred blocks.
constexpr size_t kTransferBytes = 1 << 20;

enum class HostTransfer { kDone, kNotHere, kReadFailed, kWriteFailed };

void Unlink(OpenFile& source, OpenFile& destination) {
    source.transferPartner = destination.transferPartner = nullptr;
    source.transferAhead = destination.transferAhead = 0;
}

uint16_t TakeMoved(OpenFile& source, OpenFile& destination, uint16_t count) {
    size_t taken = source.transferAhead < count ? source.transferAhead : count;
    source.transferAhead -= taken;
    destination.transferAhead = source.transferAhead;
    if (source.transferAhead == 0) Unlink(source, destination);
    return static_cast<uint16_t>(taken);
}

// A capped drive must see every write to count what it stores.
bool HostCanMove(const OpenFile& source, const OpenFile& destination) {
    if (source.kind != FileKind::kHostFile || destination.kind != FileKind::kHostFile) return false;
    if (!destination.writable || destination.hostTransferRefused) return false;
    return destination.drive == nullptr || !destination.drive->capped;
}

// Settling cuts the destination back, which is exact only when it was at its end.
bool AtItsEnd(const OpenFile& file) {
    struct stat info;
    if (::fstat(file.descriptor, &info) != 0) return false;
    return ::lseek(file.descriptor, 0, SEEK_CUR) == info.st_size;
}

bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

HostTransfer MoveAhead(OpenFile& source, OpenFile& destination) {
    ssize_t moved = RetryInterrupted([&] {
        return ::copy_file_range(source.descriptor, nullptr, destination.descriptor, nullptr, kTransferBytes, 0);
    });
    if (moved < 0 && DiskFull(errno)) return HostTransfer::kWriteFailed;
    if (moved < 0) {
        // Another file system or kind of file: the buffer does it, from now on.
        destination.hostTransferRefused = true;
        return HostTransfer::kNotHere;
    }
    if (moved == 0) return HostTransfer::kDone;
    source.transferPartner = &destination;
    destination.transferPartner = &source;
    source.transferSource = true;
    destination.transferSource = false;
    source.transferAhead = destination.transferAhead = static_cast<size_t>(moved);
    return HostTransfer::kDone;
}

HostTransfer TransferInHost(OpenFile& source, OpenFile& destination, uint16_t count, uint16_t& moved) {
    moved = 0;
    if (source.transferPartner == &destination && source.transferSource) {
        moved = TakeMoved(source, destination, count);
        return HostTransfer::kDone;
    }
    // Either file may still be mid-transfer with a third one.
    SettleTransfer(source);
    SettleTransfer(destination);
    if (count == 0 || !HostCanMove(source, destination)) return HostTransfer::kNotHere;
    if (!FlushWrites(source)) return HostTransfer::kReadFailed;
    if (!FlushWrites(destination)) return HostTransfer::kWriteFailed;
    DropReadAhead(source);
    DropReadAhead(destination);
    if (!AtItsEnd(destination)) return HostTransfer::kNotHere;
    HostTransfer outcome = MoveAhead(source, destination);
    if (outcome == HostTransfer::kDone && source.transferPartner == &destination)
        moved = TakeMoved(source, destination, count);
    return outcome;
}

}  // namespace

void SettleTransfer(OpenFile& file) {
    if (file.transferPartner == nullptr) return;
    OpenFile& source = file.transferSource ? file : *file.transferPartner;
    OpenFile& destination = file.transferSource ? *file.transferPartner : file;
    off_t ahead = static_cast<off_t>(source.transferAhead);
    ::lseek(source.descriptor, -ahead, SEEK_CUR);
    off_t end = ::lseek(destination.descriptor, -ahead, SEEK_CUR);
    if (end >= 0) (void)::ftruncate(destination.descriptor, end);
    Unlink(source, destination);
}

}  // namespace host

namespace platform {

IOResult TransferBlock(FileHandle& source, FileHandle& destination, HeapBlock buffer, uint16_t count,
                       uint16_t& bytesMoved, bool& stored) {
    bytesMoved = 0;
    stored = true;
    host::OpenFile* from = host::FindOpenFileMidTransfer(source);
    host::OpenFile* to = host::FindOpenFileMidTransfer(destination);
    if (from != nullptr && to != nullptr) {
        switch (host::TransferInHost(*from, *to, count, bytesMoved)) {
        case host::HostTransfer::kDone:
            return IOResult{kNoError};
        case host::HostTransfer::kReadFailed:
            return platform::RecordIOResult(kDiskReadError);
        case host::HostTransfer::kWriteFailed:
            stored = false;
            (void)platform::RecordIOResult(kDiskWriteError);
            return IOResult{kNoError};
        case host::HostTransfer::kNotHere:
            break;
        }
    }
    IOResult read = ReadIntoBlock(source, buffer, 0, count, bytesMoved);
    if (read.Failed()) return read;
    stored = WriteFromBlock(destination, buffer, 0, bytesMoved).Succeeded();
    return IOResult{kNoError};
}

}  // namespace platform
