/*
 * Orders far entries by a bottom-up merge sort that alternates between two far areas. SortListing
 * has SortShortRuns order groups of eight in place, then doubles the run width with each pass,
 * MergeRuns drawing from two RunReaders and filling one RunWriter. A pass moves every entry to the
 * other area, so the number of passes decides where the result lies and the caller must go by the
 * returned address. Equal entries keep their order throughout.
 */
#include "platform/backends/dos/files/listing_sort.h"

#include "platform/backends/dos/files/found_entry.h"
#include "platform/backends/dos/heap/far_memory.h"

namespace dos {
namespace {

constexpr uint8_t kRunEntries = 8;
constexpr uint8_t kReadAhead = 4;
constexpr uint32_t kEntrySize = sizeof(FoundEntry);

// The index is 32 bits wide so that the product is too: entry 3,000 lies 66,000 bytes in, past 16
// bits.
uint32_t At(uint32_t base, uint32_t index) { return base + index * kEntrySize; }
uint32_t Smaller(uint32_t left, uint32_t right) { return left < right ? left : right; }

void InsertionSort(FoundEntry* entries, uint8_t count) {
    for (uint8_t sorted = 1; sorted < count; ++sorted) {
        FoundEntry entry = entries[sorted];
        uint8_t place = sorted;
        // Precedes is false for equal entries, so the shift stops behind an equal one.
        for (; place > 0 && Precedes(entry, entries[place - 1]); --place) entries[place] = entries[place - 1];
        entries[place] = entry;
    }
}

// Not inlined, so that its buffer and the merge's are never on the stack together.
__attribute__((noinline)) void SortShortRuns(uint32_t listing, uint16_t count) {
    FoundEntry run[kRunEntries];
    for (uint32_t start = 0; start < count; start += kRunEntries) {
        auto length = static_cast<uint8_t>(Smaller(kRunEntries, count - start));
        CopyFromFar(At(listing, start), run, length * kEntrySize);
        InsertionSort(run, length);
        CopyToFar(At(listing, start), run, length * kEntrySize);
    }
}

// A sorted run read front first, a few entries near at a time.
class RunReader {
public:
    RunReader(uint32_t address, uint32_t count) : next_(address), left_(count) { Refill(); }
    bool Empty() const { return at_ == loaded_; }
    const FoundEntry& Front() const { return buffer_[at_]; }
    // Needs a run that is not empty. It may refill the buffer, which overwrites what Front
    // referred to.
    void Pop() {
        if (++at_ == loaded_) Refill();
    }

private:
    void Refill() {
        at_ = 0;
        loaded_ = static_cast<uint8_t>(Smaller(kReadAhead, left_));
        if (loaded_ > 0) CopyFromFar(next_, buffer_, loaded_ * kEntrySize);
        next_ += loaded_ * kEntrySize;
        left_ -= loaded_;
    }

    FoundEntry buffer_[kReadAhead];
    uint32_t next_, left_;
    uint8_t loaded_ = 0, at_ = 0;
};

// Entries written out in order, gathered near first.
class RunWriter {
public:
    explicit RunWriter(uint32_t address) : next_(address) {}
    void Put(const FoundEntry& entry) {
        buffer_[held_++] = entry;
        if (held_ == kRunEntries) Flush();
    }
    void Flush() {
        CopyToFar(next_, buffer_, held_ * kEntrySize);
        next_ += held_ * kEntrySize;
        held_ = 0;
    }

private:
    FoundEntry buffer_[kRunEntries];
    uint32_t next_;
    uint8_t held_ = 0;
};

// Entries start to end of `source`, two sorted runs split at `middle`, into `target`;
// on equal entries the first run's goes first.
void MergeRuns(uint32_t source, uint32_t target, uint32_t start, uint32_t middle, uint32_t end) {
    RunReader first(At(source, start), middle - start), second(At(source, middle), end - middle);
    RunWriter merged(At(target, start));
    while (!first.Empty() || !second.Empty()) {
        // Empty is asked before Front, as a spent reader's buffer holds only old entries.
        bool takeSecond = first.Empty() || (!second.Empty() && Precedes(second.Front(), first.Front()));
        RunReader& from = takeSecond ? second : first;
        // Put copies the entry before Pop can overwrite it.
        merged.Put(from.Front());
        from.Pop();
    }
    // Writes the last entries short of a full buffer; with none held it copies nothing.
    merged.Flush();
}

}  // namespace

uint32_t SortListing(uint32_t listing, uint32_t scratch, uint16_t count) {
    SortShortRuns(listing, count);
    uint32_t source = listing, target = scratch;
    // With 20 entries, width 8 merges into scratch and width 16 back into listing; up to 8 entries
    // need no pass.
    for (uint32_t width = kRunEntries; width < count; width *= 2) {
        // A last run without a partner gets an empty second run and is still copied, as the next
        // pass reads only the target: of 20 entries, 16 to 19 at width 8.
        for (uint32_t start = 0; start < count; start += 2 * width)
            MergeRuns(source, target, start, Smaller(start + width, count), Smaller(start + 2 * width, count));
        uint32_t sorted = target;
        target = source;
        source = sorted;
    }
    return source;
}

}  // namespace dos
