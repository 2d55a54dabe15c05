// DIRPROBE.EXE PATTERN < ENTERS: where a DIR's time goes on DOS. Each step of a DIR of
// PATTERN runs a few rounds between two reads of DOSBox's clock, and the line "STEP CLOCKS"
// (timer clocks a round) goes into PROBE.TXT: the whole search, the listing taken
// (DOS's finds, the checks of each name, the sort), the sort alone, the rows' texts
// made without the screen, the rows written, their console calls alone (the size
// as eight cells or in a field of 8, then the moves and the writes apart), the header,
// pauses and closing lines, and the BIOS's scroll and cursor. Its pauses take Enters
// from redirected keys.
#include "core/text_format.h"
#include "filecmds/dir_listing.h"
#include "filecmds/search_pattern.h"
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/api/search.h"
#include "platform/backends/dos/console/video_memory.h"
#include "platform/backends/dos/files/listing_sort.h"
#include "platform/backends/dos/files/search_listing.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "platform/portable/short_names.h"
#include "platform/portable/wildcard_match.h"
#include "tests/dos/caserun/case_files.h"
#include "tests/dos/dos_clock.h"

namespace {

constexpr uint8_t kRounds = 10;
constexpr uint16_t kMostEntries = 600;
constexpr uint8_t kPausesOfADir = 27;
constexpr uint32_t kEntrySize = sizeof(dos::FoundEntry);
Text255 pattern;
platform::SearchRecord records[kMostEntries];
uint16_t recordCount = 0;

void Report(TextView step, uint32_t clocks) {
    Text255 line(step);
    line.Append(' ');
    line.Append(DecimalText(static_cast<int32_t>(clocks / kRounds)).View());
    caserun::AppendLine("PROBE.TXT", line.View());
}

template <typename Step>
void TimeRounds(TextView name, Step step) {
    dos_clock::TimeStamp start = dos_clock::Now();
    for (uint8_t round = 0; round < kRounds; ++round) step();
    Report(name, dos_clock::ClocksBetween(start, dos_clock::Now()));
}

void Search() {
    platform::SearchRecord entry;
    recordCount = 0;
    platform::FindFirstEntry(pattern.View(), platform::kAnyEntry, entry);
    for (; platform::SearchError() == 0; platform::FindNextEntry(entry))
        if (recordCount < kMostEntries) records[recordCount++] = entry;
}

void Take() {
    dos::Listing listing;
    dos::TakeListing(pattern.View(), platform::kAnyEntry, listing);
    dos::ReleaseListing(listing);
}

// The listing copied back to front into a block twice its size, then sorted; only the
// sort is on the clock.
void TimeSort() {
    dos::Listing listing;
    if (dos::TakeListing(pattern.View(), platform::kAnyEntry, listing) != 0) return;
    uint32_t bytes = listing.count * kEntrySize;
    uint16_t segment = dos::TakeDosBlock(dos::ParagraphsFor(2 * bytes), dos::Placement::kHighest);
    uint32_t base = dos::LinearAddress(segment), from = dos::LinearAddress(listing.segment);
    uint32_t clocks = 0;
    for (uint8_t round = 0; round < kRounds; ++round) {
        for (uint16_t index = 0; index < listing.count; ++index)
            dos::CopyFarToFar(base + index * kEntrySize, from + (listing.count - 1 - index) * kEntrySize, kEntrySize);
        dos_clock::TimeStamp start = dos_clock::Now();
        dos::SortListing(base, base + bytes, listing.count);
        clocks += dos_clock::ClocksBetween(start, dos_clock::Now());
    }
    dos::GiveBackDosBlock(segment);
    dos::ReleaseListing(listing);
    Report("sort", clocks);
}

// The texts of a row as the general helpers make them, without writing them.
void FormatRows() {
    for (uint16_t index = 0; index < recordCount; ++index) {
        const platform::SearchRecord& entry = records[index];
        platform::FileNameParts parts = platform::SplitFileName(entry.name);
        (void)parts;
        (void)GroupThousands(entry.size);
        platform::FileTime time = platform::UnpackFileTime(entry.packedTime);
        (void)ZeroPad(time.day, 2);
        (void)ZeroPad(time.month, 2);
        (void)ZeroPad(time.year, 2);
        (void)ZeroPad(time.hour, 2);
        (void)ZeroPad(time.minute, 2);
    }
}

void WriteRows() {
    for (uint16_t index = 0; index < recordCount; ++index)
        if ((records[index].attributes & platform::kDirectory) == 0) WriteEntryRow(records[index]);
}

// The checks each name of DOS's finds takes when the listing is read.
void CheckNames() {
    platform::WildcardFields fields = platform::WildcardFieldsOf("*.*");
    for (uint16_t index = 0; index < recordCount; ++index) {
        (void)platform::MatchesWildcard(fields, records[index].name);
    }
}

// The names split as a row splits them, alone.
void SplitNames() {
    for (uint16_t index = 0; index < recordCount; ++index) (void)platform::SplitFileName(records[index].name);
}

// A row's console calls with its texts ready: four moves, five writes, the line's end.
// The size goes out as the row sends it, "7" in a field of 8, or as its eight cells.
void WriteReadyRowsWith(bool sizeInField) {
    for (uint16_t index = 0; index < recordCount; ++index) {
        const uint8_t columns[] = {1, 10, 14, 26};
        const TextView texts[] = {"F001", "TXT", "       7", "02/01/2027 07:04"};
        for (uint8_t part = 0; part < 4; ++part) {
            platform::SetTextColour(static_cast<uint8_t>(part + 9));
            platform::MoveCursor(columns[part], platform::CursorRow());
            if (part == 2 && sizeInField) {
                platform::WriteText("7", 8);
            } else {
                platform::WriteText(texts[part]);
            }
        }
        platform::WriteText("a");
        if (platform::CursorColumn() != 1) platform::EndLine();
    }
}

void WriteReadyRows() { WriteReadyRowsWith(false); }

void WriteReadyFieldRows() { WriteReadyRowsWith(true); }

// What a DIR does around its rows: the pattern expanded and the header written (the
// volume label's search with it), the 27 pauses of 502 entries (an Enter each from
// redirected keys), the closing lines (the free space asked of DOS). The probe holds no
// catalogue, so their messages are the short "<msg>".
void Header() {
    SearchPattern search = NormaliseSearchPattern(pattern.View());
    WriteListingHeader(search.expanded);
}

void Pauses() {
    for (uint8_t pause = 0; pause < kPausesOfADir; ++pause) PauseListing();
}

void ClosingLines() {
    ListingTally tally;
    tally.Add(3500);
    WriteClosingLines(tally, 'C');
}

// The same row's moves alone: four colours set and the cursor moved in the row.
void MoveInRows() {
    for (uint16_t index = 0; index < recordCount; ++index) {
        const uint8_t columns[] = {1, 10, 14, 26};
        for (uint8_t part = 0; part < 4; ++part) {
            platform::SetTextColour(static_cast<uint8_t>(part + 9));
            platform::MoveCursor(columns[part], platform::CursorRow());
        }
    }
}

// The same row's writes alone, one after the other, then the line's end.
void WriteTextsInRows() {
    for (uint16_t index = 0; index < recordCount; ++index) {
        const TextView texts[] = {"F001", "TXT", "       7", "02/01/2027 07:04"};
        for (uint8_t part = 0; part < 4; ++part) platform::WriteText(texts[part]);
        platform::WriteText("a");
        platform::EndLine();
    }
}

// The BIOS's two services a row's end may ask for, 500 times each.
void Scroll() {
    for (uint16_t row = 0; row < 500; ++row) dos::ScrollScreenUp(0x07);
}

void ShowCursors() {
    for (uint16_t row = 0; row < 500; ++row) {
        dos::PlaceCursor(dos::CursorPlace{0, static_cast<uint8_t>(row % 25)});
        dos::ShowCursor();
    }
}

}  // namespace

int main(int, char**) {
    pattern = platform::ProgramParameter(1);
    if (pattern.IsEmpty()) return 1;
    platform::StartConsole();
    dos_clock::CountByOne();
    TimeRounds("search", Search);
    TimeRounds("take", Take);
    TimeSort();
    TimeRounds("checks", CheckNames);
    TimeRounds("format", FormatRows);
    TimeRounds("split", SplitNames);
    TimeRounds("rows", WriteRows);
    TimeRounds("writes", WriteReadyRows);
    TimeRounds("fields", WriteReadyFieldRows);
    TimeRounds("header", Header);
    TimeRounds("pauses", Pauses);
    TimeRounds("closing", ClosingLines);
    TimeRounds("moves", MoveInRows);
    TimeRounds("texts", WriteTextsInRows);
    TimeRounds("scroll", Scroll);
    TimeRounds("cursor", ShowCursors);
    return 0;
}
