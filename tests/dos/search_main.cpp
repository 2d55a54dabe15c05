// A DOS program that checks what the directory search does on DOS alone: a mounted
// drive's label first in its root, and DOS memory given back by searches given up or
// refused when short (the listing's order and the rest are the contract suite's). Run
// in the root of a drive with a label, beside BIG\ (600 files the run made) and
// TAILPROB.EXE; ends with code 42 or the number of the first check that failed.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/program.h"
#include "platform/api/programs.h"
#include "platform/api/search.h"
#include "platform/backends/dos/heap/dos_blocks.h"

namespace {

using platform::SearchRecord;

bool MakeEmptyFile(TextView name) {
    platform::FileHandle file;
    return platform::CreateFile(file, name).Succeeded() && platform::CloseFile(file).Succeeded();
}

// What a search meets against the names expected, in order; 0 when they agree.
uint8_t FirstMismatch(TextView pattern, uint8_t mask, const TextView* expected, uint8_t count) {
    SearchRecord record;
    uint8_t met = 0;
    for (platform::FindFirstEntry(pattern, mask, record); platform::SearchError() == 0; platform::FindNextEntry(record)) {
        if (met == count || !(record.name == expected[met])) return static_cast<uint8_t>(met + 1);
        ++met;
    }
    if (platform::SearchError() != platform::kNoMoreFiles || record.searchHandle != 0) return 100;
    return met == count ? 0 : static_cast<uint8_t>(met + 1);
}

// SORTED\ with a folder and three files; in the root the label comes first, then the
// entries by name.
uint8_t FirstFailedRootCheck() {
    if (platform::MakeDirectory("SORTED").Failed() || platform::MakeDirectory("SORTED\\MID").Failed()) return 1;
    if (!MakeEmptyFile("SORTED\\A.B") || !MakeEmptyFile("SORTED\\0.B") || !MakeEmptyFile("SORTED\\ALL.TXT")) return 2;
    SearchRecord record;
    platform::FindFirstEntry("*.*", platform::kAnyEntry, record);
    if (platform::SearchError() != 0 || record.attributes != platform::kVolumeLabel) return 5;
    platform::FindNextEntry(record);
    if (platform::SearchError() != 0 || !(record.name == TextView("BIG"))) return 6;
    return 0;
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
    uint8_t failed = FirstFailedRootCheck();
    if (failed == 0) failed = FirstFailedMemoryCheck();
    if (failed == 0) failed = FirstFailedShortMemoryCheck();
    platform::ExitProgram(failed == 0 ? 42 : failed);
}
