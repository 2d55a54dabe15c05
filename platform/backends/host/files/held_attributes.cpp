/*
 * Keeps stored attribute bits in one table keyed by host path, which fills only while resolutions
 * are held; lookups and removals work at any time.
 */
#include "platform/backends/host/files/held_attributes.h"

#include <unordered_map>

#include "platform/backends/host/files/extended_attributes.h"
#include "platform/backends/host/files/path_resolution.h"

namespace host {

namespace {

std::unordered_map<std::string, uint8_t> storedBits;

}  // namespace

void NoteStoredBits(const std::string& hostPath, uint8_t attributes) {
    if (HoldingResolutions()) storedBits[hostPath] = StoredPart(attributes);
}

// On a miss `bits` keeps the caller's value, so the result must be checked first.
bool KnownStoredBits(const std::string& hostPath, uint8_t& bits) {
    auto known = storedBits.find(hostPath);
    if (known == storedBits.end()) return false;
    bits = known->second;
    return true;
}

void ForgetStoredBits(const std::string& hostPath) { storedBits.erase(hostPath); }

void ForgetAllStoredBits() { storedBits.clear(); }

}  // namespace host
