#include "filecmds/dir_listing.h"
#include "filecmds/file_commands.h"
#include "filecmds/search_pattern.h"
#include "platform/api/search.h"

namespace {

// Entries per page; the pause comes before the first entry of the next one.
constexpr uint8_t kEntriesPerPage = 18;

}  // namespace

void ListDirectory(TextView typed) {
    SearchPattern search = NormaliseSearchPattern(typed.IsEmpty() ? TextView("*.*") : typed);
    // The header and the free space name the drive of the split made before extending.
    char driveLetter = ListingDriveLetter(search.expanded);
    WriteListingHeader(search.expanded);

    ListingTally tally;
    uint8_t pageCount = 0;
    platform::SearchRecord entry;
    platform::FindFirstEntry(search.pattern, platform::kAnyEntry, entry);
    for (; platform::SearchError() == 0; platform::FindNextEntry(entry)) {
        if (entry.attributes & platform::kHidden) continue;
        tally.Add(entry.size);
        if (++pageCount > kEntriesPerPage) {
            PauseListing();
            pageCount = 1;
        }
        WriteEntryRow(entry);
    }
    WriteClosingLines(tally, driveLetter);
}
