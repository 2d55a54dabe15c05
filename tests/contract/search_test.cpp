// Directory searches: the volume label, masks, the record, errors, the order of a
// listing, a listing taken when the search starts and searches open side by side.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/search.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

// The volume label mask is exclusive: in a root it gives the label without the files and folders
// there, and in a subdirectory, which has no label, it gives nothing.
TEST(Search, MaskEightGivesOnlyARootsLabelAndTheDotEntriesNeedTheDirectoryBit) {
    if (Lacks(Gap::kDriveLabels)) return check::Skip("drive labels");
    AddDrive('D', "BACKUP");
    PutFile("D:\\SUB\\B.TXT", "b");
    PutFolder("D:\\SUB\\INNER");
    CHECK_EQ(SortedSearchNames("D:\\*.*", platform::kVolumeLabel), "BACKUP");
    CHECK_EQ(SortedSearchNames("D:\\SUB\\*.*", platform::kVolumeLabel), "");
    // Without the directory bit neither directories nor the dot entries come.
    CHECK_EQ(SortedSearchNames("D:\\SUB\\*.*", 0), "B.TXT");
    // A pattern that is itself a dot name finds just that entry, not the directory's content.
    CHECK_EQ(SortedSearchNames("D:\\SUB\\.", platform::kAnyEntry), ".");
    CHECK_EQ(SortedSearchNames("D:\\SUB\\..", platform::kAnyEntry), "..");
}

// Repeats the dot entry checks on drive C, so they also run on a backend that lacks drive labels
// and skips the test above.
TEST(Search, TheDotEntriesNeedTheDirectoryBit) {
    PutFile("C:\\SUB\\B.TXT", "b");
    PutFolder("C:\\SUB\\INNER");
    CHECK_EQ(SortedSearchNames("C:\\SUB\\*.*", 0), "B.TXT");
    // The directory bit adds to the result and does not narrow it: the plain file still comes
    // along.
    CHECK_EQ(SortedSearchNames("C:\\SUB\\*.*", platform::kDirectory), ". .. B.TXT INNER");
    CHECK_EQ(SortedSearchNames("C:\\SUB\\.", platform::kAnyEntry), ".");
    CHECK_EQ(SortedSearchNames("C:\\SUB\\..", platform::kAnyEntry), "..");
}

TEST(Search, LongLabelGetsADotAfterItsEighthCharacter) {
    if (Lacks(Gap::kDriveLabels)) return check::Skip("drive labels");
    // Eleven characters, split as 8 + 3 like a file name: "BACKUPDI", a dot and "SK1" make the
    // twelve of the record's name.
    AddDrive('D', "BACKUPDISK1");
    platform::SearchRecord record;
    platform::FindFirstEntry("D:\\*.*", platform::kVolumeLabel, record);
    REQUIRE_EQ(platform::SearchError(), 0);
    CHECK_EQ(record.name, "BACKUPDI.SK1");
    CHECK_EQ(record.attributes, platform::kVolumeLabel);
}

TEST(Search, HiddenSystemAndDirectoriesOnlyWhenTheMaskAsks) {
    if (Lacks(Gap::kStoredAttributes)) return check::Skip("stored attributes");
    const TextView names1[] = {TextView("PLAIN.TXT"), TextView("HIDDEN.TXT"), TextView("SYSTEM.TXT"), TextView("BOTH.TXT")};
    for (TextView name : names1)
        PutFile(Joined("C:\\", name), "x");
    PutFolder("C:\\FOLDER");
    // The archive bit is set here but is in none of the masks below, and the file is still found:
    // that bit never keeps an entry out.
    platform::SetAttributes("HIDDEN.TXT", platform::kHidden | platform::kArchive);
    platform::SetAttributes("SYSTEM.TXT", platform::kSystem);
    platform::SetAttributes("BOTH.TXT", platform::kHidden | platform::kSystem);
    CHECK_EQ(SortedSearchNames("*.*", 0), "PLAIN.TXT");
    // A file comes only if the mask covers both its hidden and its system bit. BOTH.TXT has the
    // two, so either mask alone misses it and it first appears when they are combined.
    CHECK_EQ(SortedSearchNames("*.*", platform::kHidden), "HIDDEN.TXT PLAIN.TXT");
    CHECK_EQ(SortedSearchNames("*.*", platform::kSystem), "PLAIN.TXT SYSTEM.TXT");
    CHECK_EQ(SortedSearchNames("*.*", platform::kHidden | platform::kSystem),
             "BOTH.TXT HIDDEN.TXT PLAIN.TXT SYSTEM.TXT");
    // A root has no dot entries, so the folder is all that the directory bit adds.
    CHECK_EQ(SortedSearchNames("*.*", platform::kDirectory), "FOLDER PLAIN.TXT");
}

// The content does not matter to the test that uses it, only the number of bytes.
uint8_t Filler(uint32_t) { return 'x'; }

TEST(Search, RecordCarriesAttributesSizeAndTime) {
    PutFile("C:\\DATA.BIN", 1234, Filler);
    PutFolder("C:\\DIR");
    platform::SearchRecord record;
    platform::FindFirstEntry("DATA.BIN", platform::kAnyEntry, record);
    REQUIRE_EQ(platform::SearchError(), 0);
    // The exact attribute is compared only where the backend marks new entries as archived; the
    // size below must be right on every backend.
    if (!Lacks(Gap::kNewEntriesArchived)) CHECK_EQ(record.attributes, platform::kArchive);
    CHECK_EQ(record.size, 1234);
    // The file is stamped while the test runs, so only a lower bound for the year can be checked.
    if (!Lacks(Gap::kNewEntryTimes)) CHECK(platform::UnpackFileTime(record.packedTime).year >= 2020);
    platform::FindFirstEntry("DIR", platform::kAnyEntry, record);
    REQUIRE_EQ(platform::SearchError(), 0);
    if (!Lacks(Gap::kFolderArchiveBit) && !Lacks(Gap::kNewEntriesArchived)) {
        CHECK_EQ(record.attributes, platform::kDirectory | platform::kArchive);
    }
    // Holds on every backend, whatever other bits it gives a folder.
    CHECK_EQ(record.attributes & platform::kDirectory, platform::kDirectory);
    CHECK_EQ(record.size, 0);
}

TEST(Search, ErrorsForAMissingFolderNoMatchAndTheEnd) {
    PutFile("C:\\ONE.TXT", "1");
    platform::SearchRecord record;
    platform::FindFirstEntry("C:\\NOSUCH\\*.*", platform::kAnyEntry, record);
    CHECK_EQ(platform::SearchError(), platform::kPathNotFound);
    // A drive that does not exist gives the same code as a missing folder, not one of its own.
    platform::FindFirstEntry("Q:\\*.*", platform::kAnyEntry, record);
    CHECK_EQ(platform::SearchError(), platform::kPathNotFound);
    platform::FindFirstEntry("*.DOC", platform::kAnyEntry, record);
    if (!Lacks(Gap::kNoMatchIsError2)) CHECK_EQ(platform::SearchError(), platform::kFileNotFound);
    // Where the backend has another code for no match, it must at least report a failure.
    CHECK(platform::SearchError() != 0);
    // A handle of 0 means that no search is open. The field is 0 after a failed start, nonzero
    // while a search runs, and 0 again once the end is reached.
    CHECK_EQ(record.searchHandle, 0);
    platform::FindFirstEntry("*.TXT", platform::kAnyEntry, record);
    CHECK_EQ(platform::SearchError(), 0);
    CHECK_NE(record.searchHandle, 0);
    // ONE.TXT is the only match, so the second step already meets the end.
    platform::FindNextEntry(record);
    CHECK_EQ(platform::SearchError(), platform::kNoMoreFiles);
    CHECK_EQ(record.searchHandle, 0);
    // ".." above the root leads nowhere.
    if (Lacks(Gap::kDosNamesRefused)) return check::Skip("\"..\" above a root");
    platform::FindFirstEntry("..\\*.*", platform::kAnyEntry, record);
    CHECK_EQ(platform::SearchError(), platform::kPathNotFound);
}

TEST(Search, ListingIsTakenWhenTheSearchStarts) {
    const TextView names2[] = {TextView("A.TXT"), TextView("B.TXT"), TextView("C.TXT")};
    for (TextView name : names2) PutFile(Joined("C:\\", name), "x");
    platform::SearchRecord record;
    platform::FindFirstEntry("*.TXT", platform::kAnyEntry, record);
    REQUIRE_EQ(record.name, "A.TXT");
    // Both changes fall behind the search's position: B.TXT is still to come, and AA.TXT would
    // sort between A.TXT and B.TXT. A listing read afresh at each step would lose the one and
    // could show the other.
    REQUIRE(platform::EraseFile("B.TXT").Succeeded());
    REQUIRE(WriteFileThroughPlatform("AA.TXT", ""));
    Text255 rest;
    // Starts with FindNextEntry because the record already holds A.TXT.
    for (platform::FindNextEntry(record); platform::SearchError() == 0; platform::FindNextEntry(record)) {
        rest.Append(record.name);
        rest.Append(' ');
    }
    CHECK_EQ(rest, "B.TXT C.TXT ");
}

// Erasing every entry as it is met still walks the whole listing; files made during a
// search are not met.
TEST(Search, ErasingAndMakingDuringASearch) {
    const TextView names3[] = {TextView("A.TXT"), TextView("B.TXT"), TextView("C.TXT"), TextView("D.DAT")};
    for (TextView name : names3)
        PutFile(Joined("C:\\IN\\", name), "x");
    Text255 met;
    platform::SearchRecord record;
    // Mask 0 keeps the dot entries out, so every name met is a file that can be erased.
    for (platform::FindFirstEntry("IN\\*.*", 0, record); platform::SearchError() == 0; platform::FindNextEntry(record)) {
        met.Append(record.name);
        met.Append(' ');
        CHECK(platform::EraseFile(Joined("IN\\", record.name)).Succeeded());
        // The new name, such as "0A.TXT" for "A.TXT", matches the pattern too; if it were met, it
        // would appear in the collected names.
        CHECK(WriteFileThroughPlatform(Joined("IN\\0", record.name), ""));
    }
    CHECK_EQ(met, "A.TXT B.TXT C.TXT D.DAT ");
    // A search started afterwards sees the new state: the four old names are gone and the four new
    // ones are there.
    CHECK_EQ(SortedSearchNames("IN\\*.*", 0), "0A.TXT 0B.TXT 0C.TXT 0D.DAT");
}

// Made in an order that is not the listing's; "!" sorts before ".", but the dot
// entries come first all the same; then the names byte by byte, twelve characters
// long ones too, a name before the longer ones it begins.
TEST(Search, AListingComesInTheOrderOfItsNames) {
    PutFolder("C:\\SORTED\\MID");
    const TextView names4[] = {TextView("ZED.TXT"), TextView("!X.TXT"), TextView("B.TXT"), TextView("ABCDEFGH.TXU"),
                               TextView("ABCDEFGH.TXT"), TextView("ABCDEFGH.TX"), TextView("A1.TXT"),
                               TextView("A.TXT"), TextView("A.B")};
    for (TextView name : names4)
        PutFile(Joined("C:\\SORTED\\", name), "");
    // SearchNames and not SortedSearchNames, as the order is what is tested. "A.TXT" precedes
    // "A1.TXT" because "." is 2E hex and "1" is 31 hex, and the folder MID stands among the files
    // by its name.
    CHECK_EQ(SearchNames("SORTED\\*.*", platform::kAnyEntry),
             ". .. !X.TXT A.B A.TXT A1.TXT ABCDEFGH.TX ABCDEFGH.TXT ABCDEFGH.TXU B.TXT MID ZED.TXT");
    // Files only: the directory and the dot entries stay out.
    CHECK_EQ(SearchNames("SORTED\\*.TXT", 0), "!X.TXT A.TXT A1.TXT ABCDEFGH.TXT B.TXT ZED.TXT");
    // A directory's entry holds no size.
    platform::SearchRecord record;
    for (platform::FindFirstEntry("SORTED\\*.*", platform::kAnyEntry, record); platform::SearchError() == 0;
         platform::FindNextEntry(record)) {
        CASE_LABEL(record.name);
        if ((record.attributes & platform::kDirectory) != 0) CHECK_EQ(record.size, 0);
    }
}

// A folder of many files made in no order comes back in the listing's order.
TEST(Search, ALargeListingComesInOrderToo) {
    constexpr uint16_t kFiles = 600;
    for (uint16_t made = 0; made < kFiles; ++made) {
        // 367 and 600 have no common factor, so each number from 1 to 600 comes up exactly once,
        // in scattered order: 1, 368, 135, 502 and so on.
        uint16_t number = static_cast<uint16_t>((made * 367u) % kFiles + 1);
        // The numbers carry no leading zeros, so the listing's order is that of the text and not
        // of the values: 1.TXT, 10.TXT, 100.TXT.
        PutFile(Joined(Joined("C:\\BIG\\", DecimalText(number).View()), ".TXT"), "");
    }
    platform::SearchRecord record;
    // A copy of the name, because the next step overwrites the record. Twelve characters hold the
    // longest name, 8 + 1 + 3.
    ShortText<12> previous;
    uint16_t count = 0;
    for (platform::FindFirstEntry("BIG\\*.*", platform::kAnyEntry, record); platform::SearchError() == 0;
         platform::FindNextEntry(record), ++count) {
        CASE_LABEL(record.name);
        if (count == 0) CHECK_EQ(record.name, ".");
        if (count == 1) CHECK_EQ(record.name, "..");
        // Entry 2 is the first file and has only ".." before it, so comparing starts with entry 3,
        // where both names are files.
        if (count > 2) CHECK(ComesBefore(previous, record.name));
        previous = record.name;
    }
    // The 600 files and the two dot entries.
    CHECK_EQ(count, kFiles + 2);
}

// Two searches open at once keep apart; a search without a match ends at once.
TEST(Search, TwoSearchesKeepApart) {
    const TextView names5[] = {TextView("A.TXT"), TextView("B.TXT"), TextView("C.DAT")};
    for (TextView name : names5) PutFile(Joined("C:\\FOUND\\", name), "");
    platform::SearchRecord texts, all;
    platform::FindFirstEntry("FOUND\\*.TXT", 0, texts);
    REQUIRE_EQ(platform::SearchError(), 0);
    CHECK_EQ(texts.name, "A.TXT");
    platform::FindFirstEntry("FOUND\\*.*", platform::kDirectory, all);
    REQUIRE_EQ(platform::SearchError(), 0);
    CHECK_EQ(all.name, ".");
    // Must go on from A.TXT although another search in the same folder was started in between.
    platform::FindNextEntry(texts);
    REQUIRE_EQ(platform::SearchError(), 0);
    CHECK_EQ(texts.name, "B.TXT");
    platform::FindNextEntry(texts);
    CHECK_EQ(platform::SearchError(), platform::kNoMoreFiles);
    // This search has ended and given up its handle while the other is still open at its first
    // entry; the loop below shows that the other one is not disturbed.
    CHECK_EQ(texts.searchHandle, 0);
    // Begins with the "." already met, since the loop steps on before it appends.
    Text255 rest(all.name);
    for (platform::FindNextEntry(all); platform::SearchError() == 0; platform::FindNextEntry(all)) {
        rest.Append(' ');
        rest.Append(all.name);
    }
    CHECK_EQ(rest, ". .. A.TXT B.TXT C.DAT");
}

}  // namespace
