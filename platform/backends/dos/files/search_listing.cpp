#include "platform/backends/dos/files/search_listing.h"

#include "core/short_text.h"
#include "platform/api/files.h"
#include "platform/api/paths.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/backends/dos/files/listing_sort.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"
#include "platform/portable/wildcard_match.h"

namespace dos {
namespace {

constexpr uint16_t kNotEnoughMemory = 8;
constexpr uint8_t kDevice = 0x40;  // an attribute bit of DOS's find record
constexpr uint32_t kEntrySize = sizeof(FoundEntry);
// The block a listing is gathered and sorted in, 2,978 entries and room to sort them;
// from the top of memory, so that the heap below can still grow in place.
constexpr uint16_t kMostWorkParagraphs = 0x2000;

// DOS's find record. One for all searches: each runs to its end before returning.
struct __attribute__((packed)) DiskTransferArea {
    uint8_t reserved[21];
    FoundEntry entry;
};
DiskTransferArea area;

struct WorkBlock {
    uint16_t segment = 0;
    uint16_t capacity = 0;  // entries, each with its room in the scratch half
};

void SetTransferArea() {
    Registers registers;
    registers.ax = 0x1a00;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&area));
    CallDos(registers);
}

WorkBlock TakeWorkBlock() {
    uint16_t largest = LargestDosBlock();
    uint16_t paragraphs = largest < kMostWorkParagraphs ? largest : kMostWorkParagraphs;
    WorkBlock work;
    if (paragraphs == 0) return work;
    work.segment = TakeDosBlock(paragraphs, Placement::kHighest);
    if (work.segment != 0) work.capacity = static_cast<uint16_t>((uint32_t{paragraphs} << 4) / (2 * kEntrySize));
    return work;
}

// What the host's search would find of DOS's finds.
struct HostView {
    platform::WildcardFields pattern;  // of its last name
    bool matchesEveryName;  // by the pattern: DOS finds short names alone
    bool atRoot;
};

// A root has no "." or "..", though DOSBox lists them in a mounted folder's.
bool SearchesRoot(TextView pattern) {
    return platform::SplitFileName(platform::ExpandPath(pattern)).directory.Length() == platform::kRootLength;
}

// DOS finds devices (DOSBox NUL) and matches wildcards in its own way (DOSBox ".." to
// "?.*"); the host lists no device and matches by its rule.
bool HostWouldList(const FoundEntry& entry, TextView name, const HostView& host) {
    if (host.atRoot && IsDotEntry(entry)) return false;
    if ((entry.attributes & kDevice) != 0 || platform::IsDeviceName(name)) return false;
    return host.matchesEveryName || platform::MatchesWildcard(host.pattern, name);
}

// The name measured once into its length byte. DOSBox's image drives give a name
// without extension a dot after it ("S99."), which no DOS name has: it is cut off
// before the entry is filtered, sorted or kept.
TextView MeasureName(FoundEntry& entry) {
    uint8_t length = 0;
    while (length < kLongestName && entry.name[length] != '\0') ++length;
    if (length > 1 && entry.name[0] != '.' && entry.name[length - 1] == '.') entry.name[--length] = '\0';
    entry.nameLength = length;
    return NameOf(entry);
}

struct Gathered {
    uint16_t count = 0;
    bool inOrder = true;  // as the host sorts them: DOSBox gives a folder's so
};

// The rest of the search, after AH=4Eh filled the first entry, its order checked on
// the way against the entry kept before; false when the entries outnumber the block.
bool GatherEntries(const WorkBlock& work, const HostView& host, Gathered& gathered) {
    uint32_t next = LinearAddress(work.segment);
    FoundEntry& entry = area.entry;
    FoundEntry last;
    for (bool found = true; found; found = FindNextInTransferArea()) {
        if (!HostWouldList(entry, MeasureName(entry), host)) continue;
        if (gathered.count == work.capacity) return false;
        // A directory entry holds no size on DOS; DOSBox gives the host folder's.
        if ((entry.attributes & platform::kDirectory) != 0) entry.size = 0;
        if (gathered.inOrder && gathered.count > 0 && Precedes(entry, last)) gathered.inOrder = false;
        last = entry;
        CopyStepToFar(next, &entry, kEntrySize);
        next += kEntrySize;
        ++gathered.count;
    }
    return true;
}

// The sorted entries into a block of their exact size, taken below the work block; when
// DOS has no room for it, the work block itself shrinks to them.
uint16_t SettleListing(const WorkBlock& work, uint32_t sorted, uint16_t count) {
    uint32_t bytes = count * kEntrySize;
    uint16_t paragraphs = ParagraphsFor(bytes);
    uint16_t kept = TakeDosBlock(paragraphs, Placement::kHighest);
    if (kept != 0) {
        CopyFarToFar(LinearAddress(kept), sorted, bytes);
        GiveBackDosBlock(work.segment);
        return kept;
    }
    uint32_t base = LinearAddress(work.segment);
    if (sorted != base) CopyFarToFar(base, sorted, bytes);
    ResizeDosBlock(work.segment, paragraphs);
    return work.segment;
}

// A pattern ending in "." or ".." names that entry of its directory on the host; DOS
// would resolve it to the directory itself (DOSBox finds the parent's entry of it), so
// DOS is asked for the whole directory, which the host's filter narrows to the entry.
Text255 DosPatternOf(TextView pattern) {
    TextView last = platform::LastNameOf(pattern);
    Text255 asked(pattern);
    if (!last.Equals(".") && !last.Equals("..")) return asked;
    asked = pattern.Slice(0, static_cast<uint8_t>(pattern.Length() - last.Length()));
    asked.Append("*.*");
    return asked;
}

}  // namespace

uint16_t TakeListing(TextView pattern, uint8_t attributeMask, Listing& listing) {
    listing = Listing();
    SetTransferArea();
    Registers registers;
    registers.ax = 0x4e00;
    registers.cx = attributeMask;
    Text255 asked = DosPatternOf(pattern);
    // DOS (DOSBox too) says 18 when nothing matches; "no more files" is for a search
    // that found some, a first search finds no file.
    if (!CallDosOnName(registers, asked.View()))
        return registers.ax == platform::kNoMoreFiles ? uint16_t{platform::kFileNotFound} : registers.ax;
    WorkBlock work = TakeWorkBlock();
    if (work.segment == 0) return kNotEnoughMemory;
    platform::WildcardFields fields = platform::WildcardFieldsOf(platform::LastNameOf(pattern));
    HostView host{fields, platform::MatchesEveryShortName(fields), SearchesRoot(asked.View())};
    Gathered gathered;
    uint16_t error = 0;
    if (!GatherEntries(work, host, gathered)) {
        error = kNotEnoughMemory;
    } else if (gathered.count == 0) {
        error = platform::kFileNotFound;
    }
    if (error != 0) {
        GiveBackDosBlock(work.segment);
        return error;
    }
    uint32_t base = LinearAddress(work.segment);
    uint32_t sorted = gathered.inOrder ? base : SortListing(base, base + work.capacity * kEntrySize, gathered.count);
    listing.segment = SettleListing(work, sorted, gathered.count);
    listing.count = gathered.count;
    return 0;
}

void ListingEntry(const Listing& listing, uint16_t index, FoundEntry& entry) {
    CopyStepFromFar(LinearAddress(listing.segment) + index * kEntrySize, &entry, kEntrySize);
}

void ReleaseListing(Listing& listing) {
    if (listing.segment != 0) GiveBackDosBlock(listing.segment);
    listing = Listing();
}

}  // namespace dos
