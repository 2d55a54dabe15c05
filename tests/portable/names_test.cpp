// The portable rules, free of any file system: splitting, expanding, wildcards, 8.3 and
// device names, times.
#include <gtest/gtest.h>

#include <string>

#include "platform/api/paths.h"
#include "platform/api/search.h"
#include "platform/portable/wildcard_match.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"

namespace {

// Exercises the text rules for DOS paths and names without touching a disk: each test feeds
// literal names to one rule and compares the text or the verdict that comes back. Most tests walk
// a table and stream the failing input, so a broken row names itself. Str and View convert between
// standard strings and the platform's text types. The rules overlap on purpose, since splitting,
// wildcard matching and name checking all cut names to eight and three characters.
std::string Str(const ShortTextBase& text) { return std::string(text.Data(), text.Length()); }

// The length is narrowed to a byte, so a text of 256 characters would arrive as an empty one.
// Inputs here must stay within 255.
TextView View(const std::string& text) { return TextView(text.data(), static_cast<uint8_t>(text.size())); }

// A colon counts as a separator too, so A:FILE splits after it. The extension keeps its dot and at
// most three characters more: ARCHIVE.TAR.GZ gives .TAR and loses .GZ. In ".." the first dot comes
// first of all, so the name is empty and both dots land in the extension.
TEST(SplitFileName, CutsAtTheLastSeparatorAndTheFirstDot) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    } cases[] = {
        {"C:\\DOS\\README.TXT", "C:\\DOS\\", "README", ".TXT"},
        {"A:FILE", "A:", "FILE", ""},
        {"C:\\A.B\\NAME", "C:\\A.B\\", "NAME", ""},
        {"ARCHIVE.TAR.GZ", "", "ARCHIVE", ".TAR"},
        {"..", "", "", ".."},
        {"C:\\TEMP\\", "C:\\TEMP\\", "", ""},
        {"LONGFILENAME.TEXT", "", "LONGFILE", ".TEX"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        platform::FileNameParts parts = platform::SplitFileName(TextView(c.path, static_cast<uint8_t>(std::string(c.path).size())));
        EXPECT_EQ(Str(parts.directory), c.directory) << c.path;
        EXPECT_EQ(Str(parts.name), c.name) << c.path;
        EXPECT_EQ(Str(parts.extension), c.extension) << c.path;
    }
}

// The directory part is 3 + 70 + 1 = 74 characters and is cut to 67, yet the name is still F: the
// cut must not move the point where the name starts.
TEST(SplitFileName, KeepsSixtySevenCharactersOfTheDirectory) {
    std::string path = "C:\\" + std::string(70, 'D') + "\\F.X";
    platform::FileNameParts parts = platform::SplitFileName(View(path));
    EXPECT_EQ(parts.directory.Length(), 67);
    EXPECT_EQ(Str(parts.name), "F");
}

// The current directory is passed without drive or leading backslash. Climbing past the root stays
// at the root and sets the flag: from A, "..\\..\\x" uses up A with the first "..", finds nothing
// for the second, and ends as C:\X with climbed true. A bare drive or an empty path gives the
// current directory with a closing backslash.
TEST(ExpandDosPath, ResolvesAgainstTheDrivesCurrentDirectory) {
    struct Case {
        const char* path;
        char drive;
        const char* current;
        const char* expanded;
        bool climbed;
    } cases[] = {
        {"file.txt", 'C', "DOS", "C:\\DOS\\FILE.TXT", false},
        {"\\file.txt", 'C', "DOS", "C:\\FILE.TXT", false},
        {"C:", 'C', "DOS\\SUB", "C:\\DOS\\SUB\\", false},
        {"X:", 'X', "", "X:\\", false},
        {"d:sub", 'D', "WORK", "D:\\WORK\\SUB", false},
        {".", 'C', "DOS", "C:\\DOS", false},
        {".", 'C', "", "C:\\", false},
        {"..", 'C', "A\\B", "C:\\A", false},
        {"..\\", 'C', "A", "C:\\", false},
        {"C:\\..", 'C', "", "C:\\", true},
        {"..\\..\\x", 'C', "A", "C:\\X", true},
        {"a\\.\\b\\..\\c\\", 'C', "", "C:\\A\\C\\", false},
        {"C:\\TEMP\\", 'C', "", "C:\\TEMP\\", false},
        {"*.txt", 'C', "", "C:\\*.TXT", false},
        {"", 'C', "DOS", "C:\\DOS\\", false},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        platform::ExpandedPath result = platform::ExpandDosPath(View(path), c.drive, View(c.current));
        EXPECT_EQ(Str(result.text), c.expanded) << c.path;
        EXPECT_EQ(result.climbedAboveRoot, c.climbed) << c.path;
    }
}

TEST(ExpandDosPath, NeverCutsALongName) {
    // The services refuse what is too long; a cut expansion would name another file.
    std::string path = "C:\\" + std::string(80, 'a');
    platform::ExpandedPath result = platform::ExpandDosPath(View(path), 'C', TextView());
    EXPECT_EQ(Str(result.text), "C:\\" + std::string(80, 'A'));
    EXPECT_FALSE(result.overflowed);
    // A path of 255 characters is read to its end.
    std::string dots;
    while (dots.size() < 254) dots += ".\\";
    // 127 pairs of ".\\" make 254 characters and the x is the 255th. The pairs all vanish, so X
    // appears only if the last character was read.
    result = platform::ExpandDosPath(View(dots + "x"), 'C', TextView());
    EXPECT_EQ(Str(result.text), "C:\\X");

    // Past the 255 characters of a text no later ".." shortens it into another name.
    std::string current = std::string(63, 'D');
    // "C:\\", the 63 letters and a backslash take 67 characters, so 200 more pass 255. If the two
    // ".." were still applied after that, the first tail would shrink to C:\X and look like a good
    // path; the overflow mark must therefore survive them.
    for (const std::string& tail : {std::string(200, 'b') + "\\..\\..\\X", std::string(255, 'c')}) {
        result = platform::ExpandDosPath(View(tail), 'C', View(current));
        EXPECT_TRUE(result.overflowed) << tail;
        EXPECT_EQ(result.text.Length(), 255) << tail;
    }
}

TEST(DriveOfPath, TakesTheLetterBeforeAColon) {
    EXPECT_EQ(platform::DriveOfPath("a:x", 'C'), 'A');
    EXPECT_EQ(platform::DriveOfPath("x", 'C'), 'C');
    // With no letter before the colon, the default drive is used.
    EXPECT_EQ(platform::DriveOfPath(":x", 'C'), 'C');
}

// Name and extension are compared as separate fields. "*" without a dot leaves the extension field
// empty, which is why it takes NOEXT but refuses README.TXT. The entries "." and ".." match as
// names of one and two characters, so "?" takes the first only.
TEST(Wildcard, MatchesNameAndExtensionSeparately) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.*", "README.TXT", true},
        {"*.*", "NOEXT", true},
        {"*", "NOEXT", true},
        {"*", "README.TXT", false},
        {"*.", "NOEXT", true},
        {"*.", "A.B", false},
        {"*.txt", "README.TXT", true},
        {"R*.T*", "README.TXT", true},
        {"RE*ME.TXT", "README.TXT", true},   // what follows "*" is ignored
        {"RE*ME.TXT", "REALLY.TXT", true},
        {"?.TXT", "A.TXT", true},
        {"?.TXT", "AB.TXT", false},
        {"AB?.TXT", "AB.TXT", true},         // "?" at the end of a part matches nothing
        {"A?B.TXT", "AB.TXT", false},        // but not in the middle
        {"README.T?", "README.TX", true},
        {"README.T??", "README.T", true},
        {"README.???", "README", true},
        {"LONGFILENAME.TXT", "LONGFILE.TXT", true},  // parts cut as DOS cuts them
        {"README.TXT", "README.TXT", true},
        {"README.TXT", "README.TX", false},
        {".", ".", true},
        {".", "..", false},
        {"..", "..", true},
        {"*.*", ".", true},
        {"*.*", "..", true},
        {"?", ".", true},
        {"?", "..", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::MatchesWildcard(View(c.pattern), View(c.name)), c.matches)
            << c.pattern << " against " << c.name;
}

TEST(Wildcard, OnlyPatternsOfQuestionMarksMatchEveryShortName) {
    for (const char* pattern : {"*.*", "????????.???", "*.???", "*.*.*"})
        EXPECT_TRUE(platform::MatchesEveryShortName(platform::WildcardFieldsOf(View(pattern)))) << pattern;
    for (const char* pattern : {"*", "*.", "?", "*.TXT", "A*.*", "???????.???", "*.??", ".", ".."})
        EXPECT_FALSE(platform::MatchesEveryShortName(platform::WildcardFieldsOf(View(pattern)))) << pattern;
}

TEST(ShortNames, ValidNamesAreEightDotThreeOfAcceptedCharacters) {
    for (const char* name : {"A", "README.TXT", "readme.txt", "12345678.123", "A-B_C~1.$$$", "{X}.!"})
        EXPECT_TRUE(platform::IsValidShortName(View(name))) << name;
    // A dot must have something on both sides, and bytes above 127 are refused like blanks and
    // wildcards.
    for (const char* name : {"", ".TXT", "A.", "123456789", "A.1234", "A.B.C", "MY FILE", "A+B", "A*",
                             "A?", "A\x01", "CAF\xC3\xA9", "A[1]", "A;B", "A,B", "A=B"})
        EXPECT_FALSE(platform::IsValidShortName(View(name))) << name;
}

// The cut comes before the check: README.T+XT keeps T+X and fails on the plus, while README.TXT+
// keeps TXT and passes.
TEST(ShortNames, LongNamesAreJudgedAsDosCutsThem) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"LONGFILENAME.TXT", true},    // 8 before the dot
        {"README.TEXT", true},         // 3 after it
        {"C:\\DIR\\LONGFILENAME.TEXT", true},  // only the last name is judged
        {"A:LONGFILENAME", true},
        {"LONG FILENAME.TXT", false},  // a blank within the eight
        {"LONGFILENAME +.TXT", true},  // refused characters past the cut are dropped
        {"README.T+XT", false},
        {"README.TXT+", true},
        {"LONGFILENAME.A.B", false},   // a second dot within the three
        {"LONGFILENAME.", false},      // nothing after the dot
        {".LONGEXTENSION", false},     // nothing before it
        {"ENGLISH.MSG\nMORE.NAMES", false},  // a control character anywhere
        {"DIR\x01\\LONGFILENAME.TXT", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::CutsToValidShortName(View(c.name)), c.valid) << c.name;
}

TEST(ShortNames, NamesWithinEightDotThreeCutToThemselves) {
    for (const char* name : {"A", "README.TXT", "12345678.123", "{X}.!", "", ".TXT", "A.", "A.B.C", "MY FILE",
                             "A+B", "A?", "A\x01", "A;B", "AB.C+"}) {
        ASSERT_FALSE(platform::IsLongerThanShortName(View(name))) << name;
        // Both checks must agree on refused names as well as accepted ones, so a change to the
        // accepted characters in just one of them fails here.
        EXPECT_EQ(platform::CutsToValidShortName(View(name)), platform::IsValidShortName(View(name))) << name;
    }
}

TEST(ShortNames, DeviceNamesIgnoreCaseAndExtension) {
    for (const char* name : {"NUL", "nul.txt", "Con", "AUX.DAT", "prn", "COM1", "lpt9.x", "AUX.", "COM1.TXT"})
        EXPECT_TRUE(platform::IsDeviceName(View(name))) << name;
    for (const char* name : {"NULL", "CONFIG.SYS", "COM", "COM0", "LPT10", "XNUL", "COM1X.TXT", "CO.1", "NU.L",
                             "NU", ".NUL", "COM.1"})
        EXPECT_FALSE(platform::IsDeviceName(View(name))) << name;
}

TEST(UnpackFileTime, TakesEachFieldFromItsBits) {
    // 5 March 1999, 14:07:42
    uint32_t packed = (19u << 25) | (3u << 21) | (5u << 16) | (14u << 11) | (7u << 5) | 21u;
    // The year counts from 1980, so 19 gives 1999, and seconds are stored in steps of two, so 21
    // gives 42.
    platform::FileTime time = platform::UnpackFileTime(packed);
    EXPECT_EQ(time.year, 1999);
    EXPECT_EQ(time.month, 3);
    EXPECT_EQ(time.day, 5);
    EXPECT_EQ(time.hour, 14);
    EXPECT_EQ(time.minute, 7);
    EXPECT_EQ(time.second, 42);
    // With all bits set the year is 1980 + 127 and the seconds are 31 * 2. Fields are not clamped,
    // so a caller can receive a second of 62.
    platform::FileTime latest = platform::UnpackFileTime(0xFFFFFFFFu);
    EXPECT_EQ(latest.year, 2107);
    EXPECT_EQ(latest.second, 62);
}

}  // namespace
