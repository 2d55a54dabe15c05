/*
 * Keeps the open files in a fixed array of slots, where a handle is simply the slot's index. The
 * ordinary look-up settles a transfer first, while the mid-transfer one leaves it alone. Closing
 * has a set order: settle, flush the held-back bytes, close the descriptor, free the slot.
 */
#include "platform/backends/host/files/file_table.h"

#include <unistd.h>

#include <vector>

#include "platform/backends/host/files/file_buffers.h"
#include "platform/backends/host/files/files_transfer.h"
#include "platform/portable/io_results.h"

namespace host {

namespace {

// DOS gave a program about twenty; nested batch files each hold one.
constexpr size_t kOpenFileLimit = 64;

// Files are held by pointer, so an address kept in transferPartner stays valid while the slot is
// in use.
std::vector<std::unique_ptr<OpenFile>> slots(kOpenFileLimit);

}  // namespace

platform::IOResult AddOpenFile(OpenFile&& file, platform::FileHandle& handle) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        slots[i].reset(new OpenFile(std::move(file)));
        handle.handle = static_cast<int16_t>(i);
        return platform::IOResult{platform::kNoError};
    }
    // The descriptor is this function's to close when the table is full; the caller must not close
    // it again.
    if (file.descriptor >= 0) ::close(file.descriptor);
    return platform::RecordIOResult(platform::kTooManyOpenFiles);
}

OpenFile* FindOpenFileMidTransfer(const platform::FileHandle& handle) {
    if (handle.handle < 0 || static_cast<size_t>(handle.handle) >= slots.size()) return nullptr;
    return slots[static_cast<size_t>(handle.handle)].get();
}

OpenFile* FindOpenFile(const platform::FileHandle& handle) {
    OpenFile* file = FindOpenFileMidTransfer(handle);
    if (file != nullptr) SettleTransfer(*file);
    return file;
}

bool ReleaseOpenFile(platform::FileHandle& handle) {
    OpenFile* file = FindOpenFile(handle);
    bool stored = true;
    if (file != nullptr) stored = FlushWrites(*file);
    if (file != nullptr && file->descriptor >= 0) ::close(file->descriptor);
    if (file != nullptr) slots[static_cast<size_t>(handle.handle)].reset();
    handle.handle = platform::FileHandle::kClosed;
    return stored;
}

void CloseAllFiles() {
    // Every transfer is settled before any slot is freed: partners point at each other, and
    // neither may be gone while the other is being settled.
    for (auto& slot : slots)
        if (slot) SettleTransfer(*slot);
    for (auto& slot : slots) {
        if (slot) (void)FlushWrites(*slot);
        if (slot && slot->descriptor >= 0) ::close(slot->descriptor);
        slot.reset();
    }
}

void FlushAllFiles() {
    for (auto& slot : slots) {
        if (!slot) continue;
        SettleTransfer(*slot);
        (void)FlushWrites(*slot);
    }
}

}  // namespace host
