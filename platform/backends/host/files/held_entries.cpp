/*
 * Keeps one record per host path with two independent halves, the entry's status and its stored
 * bits. Notes for either half land in the same record, and are ignored while resolutions are not
 * held. A lookup succeeds only when its half is marked known; forgetting can clear one half, a
 * record or the whole table.
 */
#include "platform/backends/host/files/held_entries.h"

#include <unordered_map>

#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/backends/host/files/table_room.h"

namespace host {

namespace {

// Each flag guards its own fields: a record made by NoteStoredBits alone has a zeroed `info` that
// must not pass for a status.
struct HeldEntry {
    bool statusKnown = false;
    struct stat info = {};
    bool link = false;
    bool bitsKnown = false;
    uint8_t bits = 0;
};

std::unordered_map<std::string, HeldEntry> heldEntries;

const HeldEntry* Find(const std::string& hostPath) {
    auto held = heldEntries.find(hostPath);
    return held == heldEntries.end() ? nullptr : &held->second;
}

}  // namespace

void NoteEntryStatus(const std::string& hostPath, const struct stat& info, bool link) {
    if (!HoldingResolutions()) return;
    HeldEntry& held = heldEntries[hostPath];
    held.statusKnown = true;
    held.info = info;
    held.link = link;
}

bool KnownEntryStatus(const std::string& hostPath, struct stat& info, bool& link) {
    const HeldEntry* held = Find(hostPath);
    if (held == nullptr || !held->statusKnown) return false;
    info = held->info;
    link = held->link;
    return true;
}

// With 10 records held and a count of 5, room is asked for 15.
void ExpectEntries(size_t count) {
    // A folder listed again notes the same entries: its room is made once.
    if (HoldingResolutions()) MakeRoomFor(heldEntries, heldEntries.size() + count);
}

void ForgetEntryStatus(const std::string& hostPath) {
    auto held = heldEntries.find(hostPath);
    // Only the flag is cleared, so bits already noted outlive a file's being opened for writing.
    if (held != heldEntries.end()) held->second.statusKnown = false;
}

void NoteStoredBits(const std::string& hostPath, uint8_t attributes) {
    if (!HoldingResolutions()) return;
    HeldEntry& held = heldEntries[hostPath];
    held.bitsKnown = true;
    held.bits = StoredPart(attributes);
}

bool KnownStoredBits(const std::string& hostPath, uint8_t& bits) {
    const HeldEntry* held = Find(hostPath);
    if (held == nullptr || !held->bitsKnown) return false;
    bits = held->bits;
    return true;
}

void ForgetStoredBits(const std::string& hostPath) {
    auto held = heldEntries.find(hostPath);
    if (held != heldEntries.end()) held->second.bitsKnown = false;
}

void ForgetEntry(const std::string& hostPath) { heldEntries.erase(hostPath); }

void ForgetAllEntries() { heldEntries.clear(); }

}  // namespace host
