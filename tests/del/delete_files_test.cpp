// DEL: the missing name, the question before a whole directory, what is erased and
// what is reported.
#include <string>

#include "platform/api/console.h"
#include "platform/api/files.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

class DeleteFilesTest : public FileCommandFixture {};

TEST_F(DeleteFilesTest, WithoutANameAsksForOne) {
    // In the second line the extra space leaves the first argument empty, so A.TXT is not taken as
    // the name and has to survive.
    for (const char* line : {"DEL", "DEL  A.TXT"}) {
        host::StartMemoryConsole(80, 25);
        WriteHostFile("A.TXT", "a");
        RunLine(line);
        EXPECT_TRUE(ShowsAt(1, 1, Message(message::kFileNameRequired), platform::kLightRed)) << line;
        EXPECT_EQ(Row(2), "") << line;
        EXPECT_TRUE(HostFileExists("A.TXT")) << line;
    }
}

TEST_F(DeleteFilesTest, AllFilesAnswerYesIgnoresOtherKeysAndEchoesInGreen) {
    WriteHostFile("A.TXT", "a");
    WriteHostFile("B.DOC", "b");
    // The first three keys, a letter, Enter and Escape, are no answer and have to be skipped.
    // Enter in particular must not count as a yes.
    EXPECT_EQ(RunLine("DEL *.*", "x\r\x1b" "y"), -1);
    std::string question = Message(message::kDeleteAllFilesQuestion);
    EXPECT_TRUE(ShowsAt(1, 1, question, platform::kLightBlue));
    EXPECT_TRUE(ShowsAt(static_cast<uint8_t>(question.size() + 1), 1, "Y", platform::kGreen));
    // Comparing the whole row shows that the skipped keys left no echo and that the small "y"
    // appears as a capital.
    EXPECT_EQ(Row(1), question + "Y");
    EXPECT_EQ(Row(2), "");
    EXPECT_FALSE(HostFileExists("A.TXT"));
    EXPECT_FALSE(HostFileExists("B.DOC"));
}

TEST_F(DeleteFilesTest, AllFilesAnswerNoDeletesNothing) {
    WriteHostFile("A.TXT", "a");
    EXPECT_EQ(RunLine("DEL *.*", "n"), -1);
    EXPECT_EQ(Row(1), Message(message::kDeleteAllFilesQuestion) + "N");
    EXPECT_EQ(Row(2), "");
    EXPECT_TRUE(HostFileExists("A.TXT"));
}

// The question depends on the pattern's text and not on how much it matches: X*.* asks although it
// is limited to names with X, while a lone * does not. A drive or directory alone stands for all
// its files and asks as well.
TEST_F(DeleteFilesTest, OnlyPatternsHoldingStarDotStarAsk) {
    struct Case {
        const char* pattern;
        const char* matchingFile;
        bool asks;
    } cases[] = {
        {"*.*", "X.BAK", true}, {"X*.*", "X.BAK", true}, {"C:", "X.BAK", true},
        {"C:\\", "X.BAK", true}, {"*", "NOEXT", false}, {"*.BAK", "X.BAK", false},
        {"X.BAK", "X.BAK", false},
    };
    for (const Case& c : cases) {
        host::StartMemoryConsole(80, 25);
        WriteHostFile(c.matchingFile, "x");
        // A question finds no key and ends the program before anything is deleted.
        int exitCode = RunLine(std::string("DEL ") + c.pattern);
        // No keys are supplied, so a question ends the program with 0, while a deletion without
        // one returns -1. The file's survival below must agree with that.
        EXPECT_EQ(exitCode, c.asks ? 0 : -1) << c.pattern;
        std::string question = Message(message::kDeleteAllFilesQuestion);
        EXPECT_EQ(Cells(1, 1, static_cast<uint8_t>(question.size())) == question, c.asks) << c.pattern;
        EXPECT_EQ(HostFileExists(c.matchingFile), c.asks) << c.pattern;
    }
}

TEST_F(DeleteFilesTest, ReadOnlyFileIsReportedAndTheOthersGo) {
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) WriteHostFile(name, "x");
    // The read-only file is the middle one of three, so C.TXT is deleted only if the work goes on
    // after a failure.
    MakeReadOnly("B.TXT");
    RunLine("DEL *.TXT");
    EXPECT_FALSE(HostFileExists("A.TXT"));
    EXPECT_TRUE(HostFileExists("B.TXT"));
    EXPECT_FALSE(HostFileExists("C.TXT"));
    EXPECT_TRUE(ShowsAt(1, 1, Message(message::kUnableToDeleteFile, "B.TXT"), platform::kLightRed));
    EXPECT_EQ(Row(2), "");
}

TEST_F(DeleteFilesTest, WholeDirectoryTakesHiddenAndSystemFilesButNoDirectories) {
    WriteHostFile("TEMP/PLAIN.TXT", "p");
    WriteHostFile("TEMP/HIDDEN.TXT", "h");
    WriteHostFile("TEMP/SYSTEM.SYS", "s");
    WriteHostFile("TEMP/SUB/INNER.TXT", "i");
    SetDosAttributes("TEMP/HIDDEN.TXT", platform::kHidden | platform::kArchive);
    SetDosAttributes("TEMP/SYSTEM.SYS", platform::kSystem | platform::kHidden);
    // The label is an entry in the root of D: beside the files. If it were taken for one, the
    // failed deletion would add a message on row 2 below.
    AddDrive('D', ",label=DATA");
    WriteHostFile("D.TXT", "d", 'D');
    RunLine("DEL C:\\TEMP\\", "y");
    EXPECT_FALSE(HostFileExists("TEMP/PLAIN.TXT"));
    EXPECT_FALSE(HostFileExists("TEMP/HIDDEN.TXT"));
    EXPECT_FALSE(HostFileExists("TEMP/SYSTEM.SYS"));
    EXPECT_TRUE(HostFileExists("TEMP/SUB/INNER.TXT"));
    EXPECT_EQ(Row(2), "");

    // A root with a volume label: the label is no file.
    host::StartMemoryConsole(80, 25);
    RunLine("DEL D:", "y");
    EXPECT_FALSE(HostFileExists("D.TXT", 'D'));
    EXPECT_EQ(Row(2), "");
}

TEST_F(DeleteFilesTest, DirectoryNamedWithoutBackslashIsLeftAlone) {
    WriteHostFile("TEMP/A.TXT", "a");
    // No key is supplied, so -1 also proves that no question came up: TEMP without a backslash is
    // looked for as a file name, finds none and is passed over silently.
    EXPECT_EQ(RunLine("DEL C:\\TEMP"), -1);
    EXPECT_EQ(Screen(), "");
    EXPECT_TRUE(HostFileExists("TEMP/A.TXT"));
}

TEST_F(DeleteFilesTest, DriveAloneWorksOnItsRootWhateverTheCurrentDirectory) {
    WriteHostFile("ROOT.TXT", "r");
    WriteHostFile("TEMP/INSIDE.TXT", "i");
    // The interpreter starts in TEMP, where "C:" read as the current directory would delete
    // INSIDE.TXT instead of ROOT.TXT. The capital Y shows that either case of the answer is
    // accepted.
    ApplyDrives("TEMP");
    RunLine("DEL C:", "Y");
    EXPECT_FALSE(HostFileExists("ROOT.TXT"));
    EXPECT_TRUE(HostFileExists("TEMP/INSIDE.TXT"));
}

TEST_F(DeleteFilesTest, LowerCasePatternReachesTheFiles) {
    WriteHostFile("TEMP/lower.txt", "l");
    WriteHostFile("TEMP/KEEP.DOC", "k");
    RunLine("del c:\\temp\\*.txt");
    EXPECT_FALSE(HostFileExists("TEMP/lower.txt"));
    EXPECT_TRUE(HostFileExists("TEMP/KEEP.DOC"));
    EXPECT_EQ(Screen(), "");
}

TEST_F(DeleteFilesTest, PatternTooLongForDosDeletesNothing) {
    // Cut to DOS's 79 characters this pattern would name ABCDEFGH.TX.
    WriteHostFile("ABCDEFGH.TX", "x");
    WriteHostFile("ABCDEFGH.TXT", "x");
    std::string pattern;
    // 34 steps of two characters that stay in the same directory make 68, and the 12 of the name
    // bring the pattern to 80, one too many.
    for (int i = 0; i < 34; ++i) pattern += ".\\";
    pattern += "ABCDEFGH.TXT";
    ASSERT_EQ(pattern.size(), 80u);
    RunLine("DEL " + pattern);
    EXPECT_TRUE(HostFileExists("ABCDEFGH.TX"));
    EXPECT_TRUE(HostFileExists("ABCDEFGH.TXT"));
    // The report is wider than the screen and wraps.
    EXPECT_EQ(Row(1) + Row(2), Message(message::kUnableToDeleteFile, pattern));
    // The report's second row keeps the colour of the first, so the wrap does not lose it.
    EXPECT_EQ(Colour(1, 2), platform::kLightRed);
}

TEST_F(DeleteFilesTest, DirectoryTooDeepForDosDeletesNothing) {
    // C:\<outer>\ is exactly 67 characters, so cut to 67 the directory of H\X.TXT
    // would be OUTER itself, and the name built for it would be OUTER\X.TXT.
    std::string outer = "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/GGGGG.GGG";
    ASSERT_EQ(3 + outer.size() + 1, 67u);
    WriteHostFile(outer + "/X.TXT", "not named");
    WriteHostFile(outer + "/H/X.TXT", "named");
    ApplyDrives(outer);
    RunLine("DEL H\\X.TXT");
    EXPECT_TRUE(HostFileExists(outer + "/X.TXT"));
    EXPECT_TRUE(HostFileExists(outer + "/H/X.TXT"));
    EXPECT_TRUE(ShowsAt(1, 1, Message(message::kUnableToDeleteFile, "H\\X.TXT"), platform::kLightRed));

    // At exactly 67 characters the directory still works.
    host::StartMemoryConsole(80, 25);
    RunLine("DEL X.TXT");
    EXPECT_FALSE(HostFileExists(outer + "/X.TXT"));
    EXPECT_EQ(Screen(), "");
}

TEST_F(DeleteFilesTest, HostilePatternsDeleteNothingTheyDoNotName) {
    // Among these are wildcards in the directory part, a file used as a directory, and a missing
    // drive. FILE.TXT followed by a zero byte and X would name a real file if the text were cut at
    // the zero, so its length is given explicitly.
    const std::string patterns[] = {
        "C:\\K*\\SAFE.TXT", "C:\\KEEP?\\*.*", "C:\\KEEP\\SAFE.TXT\\", "C:\\KEEP\\SAFE.TXT\\*.*",
        std::string("FILE.TXT\0X", 10), std::string("\x01\x1b[2J\xff", 6), "...",
        "C:\\KEEP\\SAFE.TXT\\..\\NOFILE", "Q:\\*.*", "@:", std::string(80, '*'),
    };
    for (const std::string& pattern : patterns) {
        // Both files are written again for each pattern, so a loss is reported for the pattern
        // that caused it and not for those after it.
        WriteHostFile("KEEP/SAFE.TXT", "x");
        WriteHostFile("FILE.TXT", "x");
        host::StartMemoryConsole(80, 25);
        // The "y" is there to agree to any question, so a file that survives was spared by the
        // pattern and not by a missing answer.
        EXPECT_EQ(RunLine("DEL " + pattern, "y"), -1) << pattern;
        EXPECT_TRUE(HostFileExists("KEEP/SAFE.TXT")) << pattern;
        EXPECT_TRUE(HostFileExists("FILE.TXT")) << pattern;
    }
}

}  // namespace
}  // namespace testsupport
