// The open files behind FileHandle: host files, the null device and the standard
// streams (the console while it runs), with a read buffer each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/api/files.h"
#include "platform/backends/host/drives/table.h"

namespace host {

enum class FileKind { kHostFile, kNull, kStream };

struct OpenFile {
    FileKind kind = FileKind::kNull;
    int descriptor = -1;
    bool writable = false;
    bool forInput = false;     // streams: standard input rather than output
    Drive* drive = nullptr;    // the drive a host file is on, for its cap
    std::unique_ptr<char[]> buffer;
    size_t bufferStart = 0;    // next unread byte
    size_t bufferEnd = 0;
    // Host files on uncapped drives: bytes written and not yet handed to the host. Read
    // and written bytes are never buffered at the same time.
    std::unique_ptr<char[]> pending;
    size_t pendingCount = 0;
    bool pendingLost = false;  // a hand-over took fewer bytes; reported at the next call
    int pushedBack = -1;       // streams: a byte looked at and not yet taken
    char peekedByte = 0;       // streams and devices: that byte, shown to the text rules
    // Host files: bytes the host already moved from a source to a destination, ahead of
    // the blocks that take them; both files name each other and hold the same count.
    OpenFile* transferPartner = nullptr;
    bool transferSource = false;
    size_t transferAhead = 0;
    bool hostTransferRefused = false;  // the host cannot move bytes into this file
};

// A free slot, or error 4 when every slot is taken.
platform::IOResult AddOpenFile(OpenFile&& file, platform::FileHandle& handle);
// nullptr for a handle that is not open. A file mid-transfer is settled first (see
// SettleTransfer), so every other operation sees exact positions and sizes.
OpenFile* FindOpenFile(const platform::FileHandle& handle);
// As FindOpenFile, leaving a transfer under way as it is.
OpenFile* FindOpenFileMidTransfer(const platform::FileHandle& handle);
// Closes the slot's host descriptor, if any, and frees it; false when bytes held back
// could not all be stored.
bool ReleaseOpenFile(platform::FileHandle& handle);
void CloseAllFiles();
// Before another process may look at the files.
void FlushAllFiles();

}  // namespace host
