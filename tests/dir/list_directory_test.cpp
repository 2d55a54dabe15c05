// DIR: the header, the rows at their columns and colours, the pauses and the totals.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "filecmds/dir_listing.h"
#include "platform/api/console.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

// The volume line, the directory line and an empty line come first.
constexpr uint8_t kFirstEntryRow = 4;

// Reads the finished listing back from the memory console's cells, so the tests check where and in
// what colour text stands as well as what it says.
class ListDirectoryTest : public FileCommandFixture {
protected:
    // The names of the entry rows, which are those with a date at column 26.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        // The closing lines are white, so the first row without a light red digit at column 26
        // ends the scan.
        for (uint8_t row = kFirstEntryRow; row <= 25; ++row) {
            if (Colour(26, row) != platform::kLightRed || !std::isdigit(Cell(26, row).character)) break;
            std::string text = Row(row);
            // Dot rows carry a marker text after the name, so their name ends at the first blank
            // and not at column 8.
            if (text[0] == '.') {
                names.push_back(text.substr(0, text.find(' ')));
                continue;
            }
            // The name fills columns 1 to 8 and the extension columns 10 to 12. The date test
            // above means the row reaches column 26, so substr(9, 3) cannot start past its end.
            std::string name = Trimmed(text.substr(0, 8));
            std::string extension = Trimmed(text.substr(9, 3));
            names.push_back(extension.empty() ? name : name + "." + extension);
        }
        return names;
    }
    static std::string Trimmed(std::string text) {
        // For all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
        // is erased and an absent extension comes out empty.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // `total` comes already grouped, as "1.236". A count of 0 has no number: the no-files message
    // after four blanks takes the place of number and word.
    std::string CountLine(int count, const std::string& total) const {
        std::string word = Message(count == 1 ? message::kFileWord : message::kFilesWord);
        std::string counted = count == 0 ? "    " + Message(message::kNoFiles)
                                         : RightAligned(std::to_string(count), 10) + " " + word;
        return counted + " " + RightAligned(total, 14) + " bytes";
    }
    std::string FreeLine(const std::string& free) const {
        return RightAligned(free, 31) + " " + Message(message::kBytesFree);
    }
};

// 14:07 must come out as 02:07 in light red with its "p" in the darker red, and the day stands
// before the month.
TEST_F(ListDirectoryTest, ReadmeRowShowsEachColumnInItsColour) {
    WriteHostFile("README.TXT", std::string(1234, 'x'));
    SetFileTime("README.TXT", 1999, 3, 5, 14, 7);
    RunLine("DIR");
    EXPECT_TRUE(ShowsAt(1, 4, "README", platform::kLightCyan));
    EXPECT_EQ(Cells(7, 4, 3), "   ");
    EXPECT_TRUE(ShowsAt(10, 4, "TXT", platform::kLightCyan));
    EXPECT_TRUE(ShowsAt(14, 4, "   1.234", platform::kLightMagenta));
    EXPECT_EQ(Cells(22, 4, 4), "    ");
    EXPECT_TRUE(ShowsAt(26, 4, "05/03/1999 02:07", platform::kLightRed));
    EXPECT_TRUE(ShowsAt(42, 4, "p", platform::kRed));
    // The letter at column 42 is the last thing drawn on the row.
    EXPECT_EQ(Row(4).size(), 42u);
}

TEST_F(ListDirectoryTest, HeaderNamesTheDriveWithoutLabelAndTheDirectory) {
    RunLine("DIR");
    EXPECT_TRUE(ShowsAt(1, 1, Message(message::kVolumeHasNoLabel), platform::kLightBlue));
    EXPECT_TRUE(ShowsAt(1, 2, Message(message::kDirectoryOf, "C:\\"), platform::kLightGreen));
    EXPECT_EQ(Row(3), "");
}

// DOS keeps a label like a file name, eight characters and then three, so this one can come back
// as DATADISK.01; the header has to join the parts. With a label the line is light green, without
// one light blue.
TEST_F(ListDirectoryTest, VolumeLabelIsShownWithoutTheDotAfterItsEighthCharacter) {
    AddDrive('D', ",label=DATADISK01");
    RunLine("DIR D:");
    EXPECT_TRUE(ShowsAt(1, 1, Message(message::kVolumeLabelIs, "DATADISK01"), platform::kLightGreen));
}

TEST_F(ListDirectoryTest, DirectoryAndDotRowsShowTheirMarkers) {
    MakeHostDirectory("DOS/SUB");
    RunLine("DIR C:\\DOS\\");
    EXPECT_TRUE(ShowsAt(1, 4, ". " + Message(message::kCurrentDirectoryMark), platform::kWhite));
    EXPECT_TRUE(ShowsAt(1, 5, ".. " + Message(message::kParentDirectoryMark), platform::kWhite));
    EXPECT_TRUE(ShowsAt(1, 6, "SUB", platform::kLightCyan));
    for (uint8_t row = 4; row <= 6; ++row) {
        EXPECT_TRUE(ShowsAt(14, row, Message(message::kDirectoryMark), platform::kYellow));
        EXPECT_EQ(Colour(26, row), platform::kLightRed);
    }
    // The two dot entries count like SUB, which makes three, and directories add nothing to the
    // total.
    EXPECT_EQ(Row(7), CountLine(3, "0"));
}

// Midnight is expected as 00:00a and noon as 12:00a, while 13:30 turns into 01:30p.
TEST_F(ListDirectoryTest, HoursFollowTheTwelveHourClock) {
    struct Case {
        const char* name;
        int hour, minute;
        const char* shown;
    } cases[] = {
        {"A", 0, 0, "00:00a"},  {"B", 1, 5, "01:05a"},  {"C", 11, 59, "11:59a"},
        {"D", 12, 0, "12:00a"}, {"E", 13, 30, "01:30p"}, {"F", 23, 59, "11:59p"},
    };
    for (const Case& c : cases) {
        WriteHostFile(c.name, "");
        SetFileTime(c.name, 2001, 12, 31, c.hour, c.minute);
    }
    RunLine("DIR");
    // The files are named A to F and written in that order, so the row counter fits a listing by
    // name as well as one by creation.
    uint8_t row = kFirstEntryRow;
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(1, row, 1), c.name);
        EXPECT_EQ(Cells(26, row, 17), std::string("31/12/2001 ") + c.shown) << c.name;
        ++row;
    }
}

// Eight columns are a minimum: 12.345.678 needs ten characters, is not cut and runs on over two of
// the blanks before the date.
TEST_F(ListDirectoryTest, SizesAreGroupedAndRightAlignedInEightColumns) {
    struct Case {
        const char* name;
        uint64_t size;
        const char* shown;
    } cases[] = {
        {"A", 0, "       0"},
        {"B", 999, "     999"},
        {"C", 1000, "   1.000"},
        {"D", 12345678, "12.345.678"},
    };
    for (const Case& c : cases) WriteSparseFile(c.name, c.size);
    RunLine("DIR");
    uint8_t row = kFirstEntryRow;
    for (const Case& c : cases) {
        EXPECT_TRUE(ShowsAt(14, row, c.shown, platform::kLightMagenta)) << c.name;
        ++row;
    }
    // The wide size ends at column 23; the date keeps its column.
    EXPECT_EQ(Cells(24, 7, 2), "  ");
    EXPECT_EQ(Colour(26, 7), platform::kLightRed);
}

// The total shows what was counted: 10 + 5 = 15, where the hidden B.TXT would make it 115. The
// system and read-only attributes do not keep C.TXT out.
TEST_F(ListDirectoryTest, HiddenEntriesAreNeitherShownNorCounted) {
    WriteHostFile("A.TXT", std::string(10, 'a'));
    WriteHostFile("B.TXT", std::string(100, 'b'));
    WriteHostFile("C.TXT", std::string(5, 'c'));
    SetDosAttributes("B.TXT", platform::kHidden | platform::kArchive);
    SetDosAttributes("C.TXT", platform::kSystem);
    MakeReadOnly("C.TXT");
    RunLine("DIR");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A.TXT", "C.TXT"}));
    EXPECT_EQ(Row(6), CountLine(2, "15"));
}

// The free figure belongs to the drive and not to the pattern: 1000000 - 1234 - 2 = 998764 in all
// three cases.
TEST_F(ListDirectoryTest, ClosingLinesByCountInWhite) {
    AddDrive('D', ",size=1000000");
    WriteHostFile("ONE.TXT", std::string(1234, 'x'), 'D');
    WriteHostFile("TWO.TXT", std::string(2, 'x'), 'D');
    struct Case {
        const char* pattern;
        int count;
        const char* total;
    } cases[] = {{"D:\\NONE.*", 0, "0"}, {"D:\\ONE.TXT", 1, "1.234"}, {"D:\\*.TXT", 2, "1.236"}};
    for (const Case& c : cases) {
        // A fresh console for each case puts the header on row 1 again; the fixed row numbers
        // below depend on it.
        host::StartMemoryConsole(80, 25);
        RunLine(std::string("DIR ") + c.pattern);
        // With no entries the count line moves up to row 4, where the first entry would stand.
        uint8_t countRow = static_cast<uint8_t>(kFirstEntryRow + c.count);
        EXPECT_TRUE(ShowsAt(1, countRow, CountLine(c.count, c.total), platform::kWhite)) << c.pattern;
        EXPECT_TRUE(ShowsAt(1, countRow + 1, FreeLine("998.764"), platform::kWhite)) << c.pattern;
        EXPECT_EQ(Row(countRow + 2), "");
    }
    // Output after the listing is white.
    platform::WriteText("x");
    // The cursor has moved one past the "x", so the cell to look at is the one before it.
    EXPECT_EQ(Colour(static_cast<uint8_t>(platform::CursorColumn() - 1), platform::CursorRow()),
              platform::kWhite);
}

TEST_F(ListDirectoryTest, MissingDriveListsNothingAndShowsMinusOneFree) {
    // If a bad drive letter fell back to the current drive, this file would turn up in the count.
    WriteHostFile("FILE.TXT", "x");
    // "@" comes right before "A": as a drive number it would be the current drive.
    for (const char* line : {"DIR Q:\\", "DIR q:", "DIR @:", "DIR 1:\\*.*"}) {
        host::StartMemoryConsole(80, 25);
        RunLine(line);
        EXPECT_TRUE(ShowsAt(1, 1, Message(message::kVolumeHasNoLabel), platform::kLightBlue)) << line;
        EXPECT_EQ(Row(4), CountLine(0, "0")) << line;
        EXPECT_EQ(Row(5), FreeLine("-1")) << line;
    }
}

// The sum, 3000000000, does not fit a signed 32-bit number, so the total must stay at 2147483647
// and not wrap to a negative one.
TEST_F(ListDirectoryTest, TotalStopsAtTheLargestByteCount) {
    WriteSparseFile("A.BIG", 1500000000);
    WriteSparseFile("B.BIG", 1500000000);
    RunLine("DIR");
    EXPECT_EQ(Row(6), CountLine(2, "2.147.483.647"));
}

// The first Add reaches 32767 entries and would make the total 2147484000, past the limit; the
// second checks that both values stay put once they are there.
TEST(ListingTallyTest, CountStopsAtItsLargestValue) {
    ListingTally tally;
    tally.entryCount = 32766;
    tally.totalSize = 2147483000;
    tally.Add(1000);
    tally.Add(1000);
    EXPECT_EQ(tally.entryCount, 32767);
    EXPECT_EQ(tally.totalSize, 2147483647);
}

// Without the final backslash TEMP is an entry looked up in the root, which the header names; with
// it, TEMP is the directory whose contents are listed.
TEST_F(ListDirectoryTest, DirectoryWithAndWithoutFinalBackslash) {
    MakeHostDirectory("TEMP");
    WriteHostFile("TEMP/X.TXT", "x");
    RunLine("DIR C:\\TEMP");
    EXPECT_EQ(Row(2), Message(message::kDirectoryOf, "C:\\"));
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"TEMP"});
    EXPECT_TRUE(ShowsAt(14, 4, Message(message::kDirectoryMark), platform::kYellow));
    EXPECT_EQ(Row(5), CountLine(1, "0"));

    host::StartMemoryConsole(80, 25);
    RunLine("DIR C:\\TEMP\\");
    EXPECT_EQ(Row(2), Message(message::kDirectoryOf, "C:\\TEMP\\"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{".", "..", "X.TXT"}));
}

// Header and rows disagree on purpose here: the header names the current directory TEMP, the rows
// come from the root. INSIDE.TXT would appear if TEMP had been read.
TEST_F(ListDirectoryTest, DriveAloneListsTheRootUnderTheCurrentDirectory) {
    MakeHostDirectory("TEMP");
    WriteHostFile("TEMP/INSIDE.TXT", "x");
    WriteHostFile("ROOT.TXT", "x");
    ApplyDrives("TEMP");
    RunLine("DIR C:");
    EXPECT_EQ(Row(2), Message(message::kDirectoryOf, "C:\\TEMP\\"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"ROOT.TXT", "TEMP"}));
}

// A dot pattern lists the root's contents when it leads to the root; otherwise it gives one row,
// the dot entry itself. DEEP.TXT is there to show up if SUB's contents were listed instead.
TEST_F(ListDirectoryTest, DotAndDotDotDependOnTheDepth) {
    MakeHostDirectory("TEMP/SUB");
    WriteHostFile("ROOT.TXT", "x");
    WriteHostFile("TEMP/SUB/DEEP.TXT", "x");
    struct Case {
        const char* workingDirectory;
        const char* pattern;
        const char* header;
        std::vector<std::string> names;
    } cases[] = {
        {"", "DIR .", "C:\\", {"ROOT.TXT", "TEMP"}},
        {"TEMP", "DIR .", "C:\\", {"."}},
        {"TEMP", "DIR ..", "C:\\", {"ROOT.TXT", "TEMP"}},
        {"TEMP/SUB", "DIR ..", "C:\\", {".."}},
        {"TEMP/SUB", "DIR \\", "C:\\", {"ROOT.TXT", "TEMP"}},
    };
    for (const Case& c : cases) {
        ApplyDrives(c.workingDirectory);
        host::StartMemoryConsole(80, 25);
        RunLine(c.pattern);
        EXPECT_EQ(Row(2), Message(message::kDirectoryOf, c.header)) << c.workingDirectory << " " << c.pattern;
        EXPECT_EQ(ListedNames(), c.names) << c.workingDirectory << " " << c.pattern;
    }
}

class ListDirectoryPauseTest : public ListDirectoryTest {
protected:
    // The number is padded to two digits so that name order is also number order, with F02 before
    // F10.
    void MakeFiles(int count) {
        for (int i = 1; i <= count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "F%02d.TXT", i);
            WriteHostFile(name, "");
        }
    }
};

TEST_F(ListDirectoryPauseTest, PromptBeforeTheNineteenthEntryIsErasedAndItsRowReused) {
    MakeFiles(19);
    // The keys' text is echoed behind the prompt, so erasing the row has to remove "typed" as
    // well. The result -1 means the command returned without ending the program.
    EXPECT_EQ(RunLine("DIR", "typed\r"), -1);
    // Entries 1 to 18 fill rows 4 to 21; the prompt stood on row 22.
    EXPECT_EQ(Cells(1, 21, 3), "F18");
    EXPECT_EQ(Row(22).substr(0, 12), "F19      TXT");
    EXPECT_EQ(Screen().find(Message(message::kPressEnterToContinue)), std::string::npos);
    EXPECT_EQ(Screen().find("typed"), std::string::npos);
    EXPECT_EQ(Row(23), CountLine(19, "0"));
}

TEST_F(ListDirectoryPauseTest, PromptWaitsInCyanForALine) {
    MakeFiles(19);
    // Without keys the read ends the program, so the prompt stays on the screen.
    EXPECT_EQ(RunLine("DIR"), 0);
    EXPECT_TRUE(ShowsAt(1, 22, Message(message::kPressEnterToContinue), platform::kCyan));
}

// A pause comes only when another entry follows: 18 entries need no key, 36 need one and 37 need
// two. With a single key, 37 entries stop at the second pause and the program ends with 0.
TEST_F(ListDirectoryPauseTest, PausesComeAfterEveryEighteenEntries) {
    struct Case {
        int entries;
        const char* keys;
        int exitCode;  // 0 when a pause found no key, -1 when the listing ended
    } cases[] = {
        {18, "", -1}, {36, "\r", -1}, {37, "\r", 0}, {37, "\r\r", -1},
    };
    for (const Case& c : cases) {
        // Starting from an empty folder keeps each count independent of the cases before it.
        std::filesystem::remove_all(HostPath("LIST"));
        MakeHostDirectory("LIST");
        // Adding 100 gives each name three digits. The pattern F* leaves out the dot entries,
        // which would otherwise count towards the eighteen.
        for (int i = 1; i <= c.entries; ++i) WriteHostFile("LIST/F" + std::to_string(100 + i), "");
        host::StartMemoryConsole(80, 25);
        EXPECT_EQ(RunLine("DIR C:\\LIST\\F*", c.keys), c.exitCode) << c.entries << " entries";
        // Once the screen scrolls the prompt stands on the row above the last one.
        if (c.exitCode == -1) {
            // A run that ended at a pause still shows its prompt, so only listings that finished
            // are checked.
            EXPECT_EQ(Screen().find(Message(message::kPressEnterToContinue)), std::string::npos) << c.entries;
        }
    }
}

TEST_F(ListDirectoryTest, HostilePatternsEndWithTheClosingLines) {
    WriteHostFile("KEEP/SAFE.TXT", "x");
    // The explicit length keeps the NUL inside the control-character pattern, which a plain C
    // string would cut short.
    const std::string patterns[] = {
        "C:\\K*\\*.*", "C:\\KEEP\\SAFE.TXT\\", std::string("\x01\x1b[2J\x00\xff", 8),
        "...", "\\\\\\", ":", "C:..\\..", "@:", std::string(80, '?'), std::string(80, '\\'),
    };
    for (const std::string& pattern : patterns) {
        host::StartMemoryConsole(80, 25);
        // No keys are queued, so a listing that paused would give 0 here and not -1.
        EXPECT_EQ(RunLine("DIR " + pattern), -1) << pattern;
        EXPECT_NE(Screen().find(" bytes\n"), std::string::npos) << pattern;
        EXPECT_NE(Screen().find(Message(message::kBytesFree)), std::string::npos) << pattern;
    }
}

}  // namespace
}  // namespace testsupport
