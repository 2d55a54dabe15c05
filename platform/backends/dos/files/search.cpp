// Directory searches on DOS with the host's guarantees: FindFirstEntry takes the whole
// listing at once (INT 21h AH=4Eh and 4Fh to the end), sorted as the host sorts, and
// FindNextEntry hands it out, so entries erased or made while a search runs change
// nothing in it. Several searches may be open at once, each in a slot of its own; the
// slots are handed out in turn, and a search given up before its end (nothing is told
// of it) holds its listing's DOS block only until its slot comes round again or a
// program is started.
#include "platform/api/search.h"
#include "platform/backends/dos/files/found_entry.h"
#include "platform/backends/dos/files/search_listing.h"
#include "platform/backends/dos/files/searches.h"
#include "platform/portable/io_results.h"

namespace platform {
namespace {

struct SearchSlot {
    uint16_t handle = 0;  // the searchHandle of its search; 0 when free
    dos::Listing listing;
    uint16_t next = 0;
};

constexpr uint8_t kSearchSlots = 8;
SearchSlot slots[kSearchSlots];
uint8_t nextSlot = 0;
uint16_t lastHandle = 0;

SearchSlot* SlotOf(uint16_t handle) {
    if (handle == 0) return nullptr;
    for (SearchSlot& slot : slots)
        if (slot.handle == handle) return &slot;
    return nullptr;
}

void FreeSlot(SearchSlot& slot) {
    dos::ReleaseListing(slot.listing);
    slot.handle = 0;
    slot.next = 0;
}

// The record's own slot when it still holds one, else the next in turn.
SearchSlot& SlotFor(const SearchRecord& record) {
    SearchSlot* own = SlotOf(record.searchHandle);
    if (own != nullptr) return *own;
    SearchSlot& slot = slots[nextSlot];
    nextSlot = static_cast<uint8_t>((nextSlot + 1) % kSearchSlots);
    return slot;
}

uint16_t NewHandle() {
    do {
        ++lastHandle;
    } while (lastHandle == 0 || SlotOf(lastHandle) != nullptr);
    return lastHandle;
}

// The name by one fixed copy, as the entry holds its length.
void Fill(SearchRecord& record, const dos::FoundEntry& entry) {
    __builtin_memcpy(record.name.MutableData(), entry.name, dos::kLongestName);
    record.name.SetLength(entry.nameLength);
    record.attributes = entry.attributes;
    record.packedTime = uint32_t{entry.date} << 16 | entry.time;
    record.size = static_cast<int32_t>(entry.size);
}

// The next entry; the block goes back with the last, so a search left after its last
// entry holds nothing. Past the end the search closes with error 18.
void HandOut(SearchRecord& record, SearchSlot& slot) {
    if (slot.next >= slot.listing.count) {
        FreeSlot(slot);
        record.searchHandle = 0;
        SetSearchError(kNoMoreFiles);
        return;
    }
    dos::FoundEntry entry;
    dos::ListingEntry(slot.listing, slot.next++, entry);
    Fill(record, entry);
    if (slot.next == slot.listing.count) {
        dos::ReleaseListing(slot.listing);
        slot.next = 0;
    }
    SetSearchError(kNoError);
}

}  // namespace

}  // namespace platform

void dos::ReleaseSearchListings() {
    for (platform::SearchSlot& slot : platform::slots) {
        ReleaseListing(slot.listing);
        slot.next = 0;
    }
}

namespace platform {

void FindFirstEntry(TextView pattern, uint8_t attributeMask, SearchRecord& record) {
    dos::searchesToRelease = &dos::ReleaseSearchListings;
    SearchSlot& slot = SlotFor(record);
    FreeSlot(slot);
    record.searchHandle = 0;
    uint16_t error = dos::TakeListing(pattern, attributeMask, slot.listing);
    if (error != 0) return SetSearchError(static_cast<int16_t>(error));
    slot.handle = NewHandle();
    record.searchHandle = slot.handle;
    HandOut(record, slot);
}

void FindNextEntry(SearchRecord& record) {
    SearchSlot* slot = SlotOf(record.searchHandle);
    if (slot == nullptr) {
        record.searchHandle = 0;
        return SetSearchError(kNoMoreFiles);
    }
    HandOut(record, *slot);
}

}  // namespace platform
