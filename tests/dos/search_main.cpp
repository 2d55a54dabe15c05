// A DOS program that checks the directory search's guarantees on DOS itself: the
// listing sorted as the host sorts it and taken when the search starts, and DOS memory
// given back by searches given up. Run in the root of a drive with a label, beside
// BIG\ (600 files the run made in no order) and TAILPROB.EXE; ends with code 42 or the
// number of the first check that failed.
#include "platform/api/directories.h"
#include "platform/api/programs.h"
#include "platform/api/search.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/api/program.h"

namespace {

using platform::SearchRecord;

constexpr uint16_t kBigFiles = 600;

bool MakeEmptyFile(TextView name) {
    platform::FileHandle file;
    return platform::CreateFile(file, name).Succeeded() && platform::CloseFile(file).Succeeded();
}

void MakeEmptyFileOrFail(TextView name) {
    if (!MakeEmptyFile(name)) platform::FatalIOError(platform::kAccessDenied);
}

// Byte by byte, a name before the longer names it begins.
bool ComesBefore(TextView left, TextView right) {
    for (uint8_t index = 0; index < left.Length() && index < right.Length(); ++index)
        if (left[index] != right[index]) return static_cast<uint8_t>(left[index]) < static_cast<uint8_t>(right[index]);
    return left.Length() < right.Length();
}

// What a search meets against the names expected, in order; `during` runs at every
// entry met. 0 when they agree.
template <typename During>
uint8_t FirstMismatch(TextView pattern, uint8_t mask, const TextView* expected, uint8_t count, During during) {
    SearchRecord record;
    uint8_t met = 0;
    for (platform::FindFirstEntry(pattern, mask, record); platform::SearchError() == 0; platform::FindNextEntry(record)) {
        if (met == count || !(record.name == expected[met])) return static_cast<uint8_t>(met + 1);
        during(record);
        ++met;
    }
    if (platform::SearchError() != platform::kNoMoreFiles || record.searchHandle != 0) return 100;
    return met == count ? 0 : static_cast<uint8_t>(met + 1);
}

uint8_t FirstMismatch(TextView pattern, uint8_t mask, const TextView* expected, uint8_t count) {
    return FirstMismatch(pattern, mask, expected, count, [](const SearchRecord&) {});
}

// Made in an order that is not the listing's; "!" sorts before ".", but the dot
// entries come first all the same.
const TextView kMadeOrder[] = {"ZED.TXT", "!X.TXT", "B.TXT", "A1.TXT", "A.TXT", "A.B"};
const TextView kListing[] = {".", "..", "!X.TXT", "A.B", "A.TXT", "A1.TXT", "B.TXT", "MID", "ZED.TXT"};
const TextView kTexts[] = {"!X.TXT", "A.TXT", "A1.TXT", "B.TXT", "ZED.TXT"};

uint8_t FirstFailedOrderCheck() {
    if (platform::MakeDirectory("SORTED").Failed() || platform::MakeDirectory("SORTED\\MID").Failed()) return 1;
    for (TextView name : kMadeOrder) {
        Text255 path("SORTED\\");
        path.Append(name);
        if (!MakeEmptyFile(path)) return 2;
    }
    if (FirstMismatch("SORTED\\*.*", platform::kAnyEntry, kListing, 9) != 0) return 3;
    // Files only: the directory and the dot entries stay out.
    if (FirstMismatch("SORTED\\*.TXT", 0, kTexts, 5) != 0) return 4;
    // A directory's entry holds no size, as on DOS (DOSBox gives the host folder's).
    auto noSizeForDirectories = [](const SearchRecord& entry) {
        if ((entry.attributes & platform::kDirectory) != 0 && entry.size != 0) platform::ExitProgram(7);
    };
    if (FirstMismatch("SORTED\\*.*", platform::kAnyEntry, kListing, 9, noSizeForDirectories) != 0) return 3;
    // In the root the label comes first, then the entries by name.
    SearchRecord record;
    platform::FindFirstEntry("*.*", platform::kAnyEntry, record);
    if (platform::SearchError() != 0 || record.attributes != platform::kVolumeLabel) return 5;
    platform::FindNextEntry(record);
    if (platform::SearchError() != 0 || !(record.name == TextView("BIG"))) return 6;
    return 0;
}

// 600 files made by the run in the host's order come back in the listing's.
uint8_t FirstFailedLargeCheck() {
    SearchRecord record;
    platform::FindFirstEntry("BIG\\*.*", platform::kAnyEntry, record);
    ShortText<12> previous;
    uint16_t count = 0;
    for (; platform::SearchError() == 0; platform::FindNextEntry(record), ++count) {
        if (count == 0 && !(record.name == TextView("."))) return 10;
        if (count == 1 && !(record.name == TextView(".."))) return 11;
        if (count > 2 && !ComesBefore(previous, record.name)) return 12;
        previous = record.name;
    }
    return count == kBigFiles + 2 ? 0 : 13;
}

// Erasing every entry as it is met still walks the whole listing; files made in the
// folder during a search are not met.
uint8_t FirstFailedChangeCheck() {
    uint8_t erased = FirstMismatch("SORTED\\*.TXT", 0, kTexts, 5, [](const SearchRecord& record) {
        Text255 path("SORTED\\");
        path.Append(record.name);
        platform::OrFatal(platform::EraseFile(path));
    });
    if (erased != 0) return 20;
    SearchRecord none;
    platform::FindFirstEntry("SORTED\\*.TXT", 0, none);
    if (platform::SearchError() == 0) return 21;
    const TextView made[] = {"A.B"};
    uint8_t created = FirstMismatch("SORTED\\*.*", 0, made, 1, [](const SearchRecord&) {
        MakeEmptyFileOrFail("SORTED\\ALL.TXT");
        MakeEmptyFileOrFail("SORTED\\0.B");
    });
    return created == 0 ? 0 : 22;
}

void GiveUpSearches(TextView pattern, uint8_t count) {
    for (uint8_t search = 0; search < count; ++search) {
        SearchRecord record;
        platform::FindFirstEntry(pattern, platform::kAnyEntry, record);
    }
}

void RunSearchesToTheEnd(uint8_t count) {
    for (uint8_t search = 0; search < count; ++search) {
        SearchRecord record;
        for (platform::FindFirstEntry("SORTED\\*.*", 0, record); platform::SearchError() == 0;)
            platform::FindNextEntry(record);
    }
}

// Searches given up hold DOS memory only until their slots come round again or a
// program is started, so past eight they take no more; one left after its only entry
// holds none at all.
uint8_t FirstFailedMemoryCheck() {
    RunSearchesToTheEnd(8);  // every slot free: the root's search above was given up
    uint16_t before = dos::LargestDosBlock();
    GiveUpSearches("SORTED\\A.B", 12);
    if (dos::LargestDosBlock() != before) return 30;
    GiveUpSearches("BIG\\*.*", 8);
    uint16_t eightGivenUp = dos::LargestDosBlock();
    GiveUpSearches("BIG\\*.*", 17);
    if (dos::LargestDosBlock() != eightGivenUp) return 31;
    RunSearchesToTheEnd(8);
    if (dos::LargestDosBlock() != before) return 32;
    SearchRecord open;
    platform::FindFirstEntry("BIG\\*.*", platform::kAnyEntry, open);
    GiveUpSearches("BIG\\*.*", 9);
    platform::ExecuteProgram("TAILPROB.EXE", "");
    if (dos::LargestDosBlock() != before) return 33;
    platform::FindNextEntry(open);
    if (platform::SearchError() != platform::kNoMoreFiles || open.searchHandle != 0) return 34;
    return 0;
}

// With DOS memory short, a listing too large fails with error 8 and a small one is
// still taken, sorted, in the little there is.
uint8_t FirstFailedShortMemoryCheck() {
    uint16_t hog = dos::TakeDosBlock(static_cast<uint16_t>(dos::LargestDosBlock() - 20), dos::Placement::kLowest);
    if (hog == 0) return 40;
    SearchRecord record;
    platform::FindFirstEntry("BIG\\*.*", platform::kAnyEntry, record);
    uint16_t error = static_cast<uint16_t>(platform::SearchError());
    const TextView small[] = {"0.B", "A.B", "ALL.TXT"};
    uint8_t mismatch = FirstMismatch("SORTED\\*.*", 0, small, 3);
    dos::GiveBackDosBlock(hog);
    if (error != 8 || record.searchHandle != 0) return 41;
    return mismatch == 0 ? 0 : 43;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    uint8_t failed = FirstFailedOrderCheck();
    if (failed == 0) failed = FirstFailedLargeCheck();
    if (failed == 0) failed = FirstFailedChangeCheck();
    if (failed == 0) failed = FirstFailedMemoryCheck();
    if (failed == 0) failed = FirstFailedShortMemoryCheck();
    platform::ExitProgram(failed == 0 ? 42 : failed);
}
