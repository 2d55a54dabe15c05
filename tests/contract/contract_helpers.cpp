// The contract tests' shared helpers, through the platform API alone.
#include "tests/contract/contract_helpers.h"

#include "platform/api/files.h"
#include "platform/api/search.h"
namespace contract {
namespace {

// Gathers search results into one text that a test can compare at once, and builds files and texts
// for the tests. Both searches go through the platform's find calls and join names with
// AppendName; the sorted one first orders them with ComesBefore.
constexpr uint8_t kMostSortedNames = 32;

void AppendName(Text255& names, TextView name) {
    if (!names.IsEmpty()) names.Append(' ');
    names.Append(name);
}

}  // namespace

// Compares as unsigned bytes, so characters from 80h up sort after the letters. Equal names give
// false.
bool ComesBefore(TextView left, TextView right) {
    for (uint8_t index = 0; index < left.Length() && index < right.Length(); ++index)
        if (left[index] != right[index]) return static_cast<uint8_t>(left[index]) < static_cast<uint8_t>(right[index]);
    return left.Length() < right.Length();
}

// The search error ends the loop, so it is nonzero on return; no match gives an empty text.
// Nineteen names of 12 characters fit with their blanks (246 characters), twenty do not.
Text255 SearchNames(TextView pattern, uint8_t mask) {
    Text255 names;
    platform::SearchRecord record;
    for (platform::FindFirstEntry(pattern, mask, record); platform::SearchError() == 0;
         platform::FindNextEntry(record))
        AppendName(names, record.name);
    return names;
}

Text255 SortedSearchNames(TextView pattern, uint8_t mask) {
    ShortText<12> names[kMostSortedNames];
    uint8_t count = 0;
    platform::SearchRecord record;
    // Names past the 32nd are left out, which keeps `place` inside the array.
    for (platform::FindFirstEntry(pattern, mask, record); platform::SearchError() == 0 && count < kMostSortedNames;
         platform::FindNextEntry(record)) {
        uint8_t place = count++;
        // Insertion sort: with A and C held, B starts at place 2, moves C there and lands at 1.
        for (; place > 0 && ComesBefore(record.name, names[place - 1]); --place) names[place] = names[place - 1];
        names[place] = record.name;
    }
    Text255 joined;
    for (uint8_t index = 0; index < count; ++index) AppendName(joined, names[index]);
    return joined;
}

bool WriteFileThroughPlatform(TextView name, TextView bytes) {
    platform::FileHandle file;
    if (platform::CreateFile(file, name).Failed()) return false;
    bool written = platform::WriteBlock(file, bytes.Data(), bytes.Length()).Succeeded();
    // Closing comes first in the condition so that the file is closed even when the write failed.
    return platform::CloseFile(file).Succeeded() && written;
}

Text255 Repeated(char character, uint8_t count) {
    Text255 text;
    for (uint8_t index = 0; index < count; ++index) text.Append(character);
    return text;
}

Text255 Joined(TextView first, TextView second) {
    Text255 text(first);
    text.Append(second);
    return text;
}

}  // namespace contract
