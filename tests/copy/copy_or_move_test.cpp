// The COPY and MOVE driver: usage and argument errors, directory and file
// destinations, the pattern rule, the rows, and the current directories afterwards.
#include <filesystem>
#include <string>

#include "tests/copy/copy_fixture.h"

namespace testsupport {
namespace {

class CopyOrMoveTest : public CopyFixture {};

// Both commands share one usage line in three colours, so the test checks the whole row first and
// then each coloured part at its own column.
TEST_F(CopyOrMoveTest, NoSourceShowsTheUsageLineWithTheCommandName) {
    for (std::string command : {"COPY", "MOVE"}) {
        host::StartMemoryConsole(80, 25);
        RunLine(command);
        std::string leadIn = Message(message::kUsage) + " ";
        EXPECT_EQ(Row(1), leadIn + command + Message(message::kSourceDestination));
        EXPECT_TRUE(ShowsAt(1, 1, leadIn, platform::kLightRed));
        EXPECT_TRUE(ShowsAt(static_cast<uint8_t>(1 + leadIn.size()), 1, command, platform::kLightGreen));
        // COPY and MOVE both have four letters, so the third part starts at 1 + 4 + leadIn.size().
        // A command word of another length would need this 5 worked out from command.size().
        EXPECT_TRUE(ShowsAt(static_cast<uint8_t>(5 + leadIn.size()), 1, Message(message::kSourceDestination),
                            platform::kGreen));
        // The cursor on row 2 proves that the usage line ends with a line break, which the row's
        // text alone cannot show.
        EXPECT_EQ(platform::CursorRow(), 2);
    }
}

TEST_F(CopyOrMoveTest, NoDestinationPrintsNoDestinationGiven) {
    WriteHostFile("A.TXT", "a");
    // The two spaces in the last line matter: the second one closes an empty argument, so B.TXT
    // does not count as the destination and the command fails like the two without one.
    for (std::string line : {"COPY A.TXT", "MOVE A.TXT", "COPY A.TXT  B.TXT"}) {
        host::StartMemoryConsole(80, 25);
        RunLine(line);
        EXPECT_TRUE(ShowsAt(1, 1, Message(message::kNoDestinationGiven), platform::kLightRed)) << line;
        EXPECT_EQ(Row(2), "") << line;
    }
    // MOVE A.TXT is among the lines run, so this also shows that a refused move leaves its source
    // in place.
    EXPECT_EQ(ReadHostFile("A.TXT"), "a");
    EXPECT_FALSE(HostFileExists("B.TXT"));
}

TEST_F(CopyOrMoveTest, FileDestinationIsCreatedOrReplaced) {
    WriteHostFile("A.TXT", "alpha");
    RunLine("COPY A.TXT B.TXT");
    EXPECT_TRUE(ShowsCopiedRow(1, "A.TXT"));
    EXPECT_EQ(platform::CursorRow(), 2);
    EXPECT_EQ(ReadHostFile("B.TXT"), "alpha");
    // The old content is longer than the new on purpose. Overwriting 20 bytes with 5 without
    // shortening the file would leave "alphager old content".
    WriteHostFile("B.TXT", "a longer old content");
    RunLine("copy a.txt b.txt");
    EXPECT_EQ(ReadHostFile("B.TXT"), "alpha");
    EXPECT_EQ(ReadHostFile("A.TXT"), "alpha");
}

// The names a command resolved are kept for it alone: the next command sees what the
// host changed in between (the folder's time moved away, so no clock tick hides it).
TEST_F(CopyOrMoveTest, WhatTheHostChangesBetweenTwoCommandsIsSeenByTheNext) {
    MakeHostDirectory("OUT");
    WriteHostFile("A.TXT", "a");
    WriteHostFile("C.TXT", "c");
    RunLine("COPY A.TXT OUT");
    WriteHostFile("OUT/C.TXT", "old");
    SetFileTime("OUT", 2001, 2, 3, 4, 5);
    // C.TXT was not in OUT when the first command looked there. A listing kept from that command
    // would miss the file written since, so the copy has to look again and replace "old".
    RunLine("COPY C.TXT OUT");
    EXPECT_EQ(ReadHostFile("OUT/C.TXT"), "c") << Screen();

    // A folder that became a file is a file destination.
    std::filesystem::remove_all(DrivePath() + "/OUT");
    WriteHostFile("OUT", "file");
    RunLine("COPY C.TXT OUT");
    EXPECT_EQ(ReadHostFile("OUT"), "c") << Screen();
}

// One command reads each file's attributes once: every copy still takes its own
// source's, over old destinations of other attributes too.
TEST_F(CopyOrMoveTest, EachCopyOfOneCommandTakesItsSourcesAttributes) {
    struct Case {
        const char* name;
        uint8_t source;
        int oldDestination;  // -1: none
    };
    // The old destinations carry bits their sources lack, such as hidden on A.TXT, so a copy that
    // merely added attributes would be caught. E.TXT has none at all, which shows that copying
    // does not add the archive bit by itself.
    const Case cases[] = {
        {"A.TXT", platform::kArchive, platform::kHidden | platform::kArchive},
        {"B.TXT", platform::kHidden | platform::kSystem, platform::kArchive},
        {"C.TXT", platform::kReadOnly | platform::kArchive, -1},
        {"D.TXT", platform::kArchive, -1},
        {"E.TXT", 0, platform::kSystem},
    };
    AddDrive('D');
    for (const Case& c : cases) {
        WriteHostFile(c.name, c.name);
        // The read-only bit is held back here and set by MakeReadOnly on the next line, after the
        // content and the other attributes are in place.
        SetDosAttributes(c.name, c.source & ~platform::kReadOnly);
        if ((c.source & platform::kReadOnly) != 0) MakeReadOnly(c.name);
        if (c.oldDestination < 0) continue;
        WriteHostFile(c.name, "old", 'D');
        SetDosAttributes(c.name, static_cast<uint8_t>(c.oldDestination), 'D');
    }
    // The pattern puts all five files into one command, which is needed to catch attributes
    // carried over from one file to the next.
    RunLine("COPY *.TXT D:\\");
    for (const Case& c : cases) {
        EXPECT_EQ(ReadHostFile(c.name, 'D'), c.name) << c.name;
        EXPECT_EQ(Attributes(std::string("D:\\") + c.name), c.source) << c.name;
        // The sources are checked too, because a copy must not clear the archive bit or change
        // anything else on the file it reads.
        EXPECT_EQ(Attributes(c.name), c.source) << c.name;
    }
}

TEST_F(CopyOrMoveTest, BareDriveMeansItsRootWhateverItsCurrentDirectory) {
    AddDrive('D');
    MakeHostDirectory("SUB", 'D');
    // With D: standing in SUB, a bare "d:" taken as the drive's current directory would put the
    // files in SUB. The last check of this test rules that out.
    ChangeDirectoryOfDrive("D:\\SUB");
    WriteHostFile("A.TXT", "a");
    WriteHostFile("B.TXT", "b");
    RunLine("COPY *.TXT d:");
    EXPECT_TRUE(ShowsCopiedRow(1, "A.TXT"));
    EXPECT_TRUE(ShowsCopiedRow(2, "B.TXT"));
    EXPECT_EQ(ReadHostFile("A.TXT", 'D'), "a");
    EXPECT_EQ(ReadHostFile("B.TXT", 'D'), "b");
    EXPECT_FALSE(HostFileExists("SUB/A.TXT", 'D'));
}

TEST_F(CopyOrMoveTest, ExistingDirectoryTakesTheFilesAndAMissingOneBecomesAFile) {
    MakeHostDirectory("BACKUP");
    WriteHostFile("A.TXT", "a");
    WriteHostFile("B.TXT", "b");
    RunLine("COPY *.TXT C:\\BACKUP");
    EXPECT_EQ(ReadHostFile("BACKUP/A.TXT"), "a");
    EXPECT_EQ(ReadHostFile("BACKUP/B.TXT"), "b");
    // SAVED does not exist, so the name stands for a new file and not for a directory to be made.
    // BACKUP above exists and needs no closing backslash to be taken as a directory.
    RunLine("COPY A.TXT C:\\SAVED");
    EXPECT_EQ(ReadHostFile("SAVED"), "a");
}

TEST_F(CopyOrMoveTest, SeveralMatchesOntoOneFileLeaveTheLastCopied) {
    WriteHostFile("A.TXT", "first");
    WriteHostFile("B.TXT", "second");
    WriteHostFile("C.TXT", "third");
    // ALL.TXT itself fits *.TXT and sorts between A.TXT and B.TXT, yet the three rows and the
    // empty fourth show that it is not picked up as a source. Each copy replaces the one before,
    // so the file ends as "third" and not as the three texts joined.
    RunLine("COPY *.TXT ALL.TXT");
    EXPECT_TRUE(ShowsCopiedRow(1, "A.TXT"));
    EXPECT_TRUE(ShowsCopiedRow(2, "B.TXT"));
    EXPECT_TRUE(ShowsCopiedRow(3, "C.TXT"));
    EXPECT_EQ(Row(4), "");
    EXPECT_EQ(ReadHostFile("ALL.TXT"), "third");
}

TEST_F(CopyOrMoveTest, NoMatchCopiesAndPrintsNothing) {
    WriteHostFile("B.TXT", "keep");
    // The destination exists beforehand to show that it is not opened or emptied until a source
    // has matched.
    RunLine("COPY NOSUCH.TXT B.TXT");
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(ReadHostFile("B.TXT"), "keep");
}

TEST_F(CopyOrMoveTest, DirectoryNeedsItsBackslashAndOnlyItsFilesAreCopied) {
    AddDrive('D');
    WriteHostFile("TEMP/PLAIN.TXT", "p");
    WriteHostFile("TEMP/HIDDEN.SYS", "h");
    SetDosAttributes("TEMP/HIDDEN.SYS", platform::kHidden | platform::kSystem);
    MakeHostDirectory("TEMP/INNER");
    WriteHostFile("TEMP/INNER/DEEP.TXT", "d");

    // Without the backslash TEMP is a name to match among files, and a directory is no match, so
    // the command ends silently as in the case of no match.
    RunLine("COPY C:\\TEMP D:\\");
    EXPECT_EQ(Screen(), "");
    EXPECT_FALSE(HostFileExists("PLAIN.TXT", 'D'));

    // The closing backslash stands for all files inside. Hidden and system files are included,
    // while INNER and what lies below it are left out.
    RunLine("COPY C:\\TEMP\\ D:\\");
    EXPECT_TRUE(ShowsCopiedRow(1, "HIDDEN.SYS"));
    EXPECT_TRUE(ShowsCopiedRow(2, "PLAIN.TXT"));
    EXPECT_EQ(Row(3), "");
    EXPECT_EQ(ReadHostFile("HIDDEN.SYS", 'D'), "h");
    EXPECT_EQ(Attributes("D:\\HIDDEN.SYS"), platform::kHidden | platform::kSystem);
    EXPECT_EQ(ReadHostFile("PLAIN.TXT", 'D'), "p");
    EXPECT_FALSE(HostFileExists("INNER", 'D'));
}

TEST_F(CopyOrMoveTest, UnusableDestinationPrintsInvalidDirectoryAndCopiesNothing) {
    AddDrive('D');
    WriteHostFile("A.TXT", "a");
    WriteHostFile("RO.TXT", "read-only");
    MakeReadOnly("RO.TXT");
    // Each destination fails for its own reason: no such drive, a missing directory on D:, a drive
    // that is no letter, a missing relative directory, a wildcard, and a read-only file that is
    // also one of the sources.
    for (std::string destination : {"X:\\", "D:\\NODIR\\X.TXT", "1:", "NODIR\\X.TXT", "*.BAK", "RO.TXT"}) {
        host::StartMemoryConsole(80, 25);
        RunLine("COPY *.TXT " + destination);
        EXPECT_TRUE(ShowsAt(1, 1, Message(message::kInvalidDirectory), platform::kLightRed)) << destination;
        // *.TXT matches two files, so an empty second row shows that the destination is refused
        // once for the whole command and not once for each source.
        EXPECT_EQ(Row(2), "") << destination;
    }
    EXPECT_EQ(ReadHostFile("RO.TXT"), "read-only");
    EXPECT_FALSE(HostFileExists("NODIR"));
    // A host file system may accept a star in a name, so this makes sure the pattern was not
    // created literally as a file.
    EXPECT_FALSE(HostFileExists("*.BAK"));
}

TEST_F(CopyOrMoveTest, MoveErasesEachSourceOnlyOnceItsCopyIsComplete) {
    AddDrive('D');
    WriteHostFile("A.TXT", "a");
    WriteHostFile("B.TXT", "b");
    WriteHostFile("ARCHIVE/B.TXT", "locked", 'D');
    // The read-only file on D: makes the second copy fail after the first has succeeded, so one
    // command shows both outcomes: A.TXT is erased at its source and B.TXT stays.
    MakeReadOnly("ARCHIVE/B.TXT", 'D');
    RunLine("MOVE *.TXT D:\\ARCHIVE");
    EXPECT_TRUE(ShowsCopiedRow(1, "A.TXT"));
    EXPECT_TRUE(ShowsFailedRow(2, "B.TXT", 3, "B.TXT"));
    EXPECT_FALSE(HostFileExists("A.TXT"));
    EXPECT_EQ(ReadHostFile("ARCHIVE/A.TXT", 'D'), "a");
    EXPECT_EQ(ReadHostFile("B.TXT"), "b");
    EXPECT_EQ(ReadHostFile("ARCHIVE/B.TXT", 'D'), "locked");
}

TEST_F(CopyOrMoveTest, CurrentDirectoriesAreTheSameAfterEveryOutcome) {
    AddDrive('D');
    MakeHostDirectory("SUB", 'D');
    WriteHostFile("WORK/A.TXT", "a");
    WriteHostFile("WORK/B.TXT", "b");
    ChangeDirectoryOfDrive("D:\\SUB");
    ASSERT_TRUE(platform::ChangeDirectory("C:\\WORK").Succeeded());
    // Taken after both drives have left their roots, so a command that resets a drive to its root
    // shows up as a difference.
    const std::string before = Directories();
    // The order counts: MOVE *.TXT takes the files out of WORK, so the lines that need A.TXT or
    // B.TXT as a source come before it.
    for (std::string line : {"COPY *.TXT D:", "COPY *.TXT D:\\SUB", "COPY A.TXT D:\\SUB\\X.TXT",
                             "COPY A.TXT D:\\NODIR\\X.TXT", "COPY *.* X:\\", "COPY A.TXT D:SUBFILE",
                             "COPY A.TXT ..", "COPY B.TXT .", "COPY A.TXT *.*", "COPY NONE.TXT D:",
                             "MOVE *.TXT D:\\SUB", "COPY", "MOVE A.TXT"}) {
        host::StartMemoryConsole(80, 25);
        RunLine(line);
        EXPECT_EQ(Directories(), before) << line;
    }
    // D:SUBFILE has no backslash after the colon, so it is resolved in SUB, the current directory
    // of D:. A bare D: means the root instead.
    EXPECT_EQ(ReadHostFile("SUB/SUBFILE", 'D'), "a");
    // This is the copy made by "COPY A.TXT ..": from C:\WORK the parent is the root, where
    // ReadHostFile looks.
    EXPECT_EQ(ReadHostFile("A.TXT"), "a");
}

TEST_F(CopyOrMoveTest, SourceNamesKeepThePatternsDirectoryAsTyped) {
    AddDrive('D');
    WriteHostFile("SUB/A.TXT", "a");
    WriteHostFile("RO/A.TXT", "locked", 'D');
    MakeReadOnly("RO/A.TXT", 'D');
    RunLine("COPY SUB\\*.TXT D:\\RO");
    // The row shows the bare name A.TXT, while the failure gives the source with the directory as
    // typed: SUB\*.TXT becomes SUB\A.TXT and is not expanded to C:\SUB\A.TXT.
    EXPECT_TRUE(ShowsFailedRow(1, "A.TXT", 3, "SUB\\A.TXT"));
    RunLine("COPY C:SUB\\ D:\\");
    EXPECT_EQ(ReadHostFile("A.TXT", 'D'), "a");
}

TEST_F(CopyOrMoveTest, DeepDirectoryPrefixIsKeptWholeSoNoOtherFileIsMoved) {
    AddDrive('D');
    std::string directory;
    for (char level = '1'; level <= '6'; ++level) directory += std::string("ABCDEFG") + level + "/";
    WriteHostFile(directory + "AX.TXT", "bystander");
    WriteHostFile(directory + "AB/X.TXT", "moved");
    // Cut at 67 characters, the typed directory would end in ...\ABCDEFG6\A.
    std::string typed = "C:\\X\\..\\.\\.\\" + directory + "AB\\*.TXT";
    for (char& character : typed)
        if (character == '/') character = '\\';
    ASSERT_EQ(typed.size(), 74u);
    RunLine("MOVE " + typed + " D:\\");
    EXPECT_TRUE(ShowsCopiedRow(1, "X.TXT"));
    EXPECT_EQ(ReadHostFile("X.TXT", 'D'), "moved");
    EXPECT_EQ(ReadHostFile(directory + "AX.TXT"), "bystander");
    EXPECT_FALSE(HostFileExists(directory + "AB/X.TXT"));
}

TEST_F(CopyOrMoveTest, StrangeNamesNeverEndTheInterpreterNorTouchOtherFiles) {
    AddDrive('D');
    WriteHostFile("KEEP.TXT", "keep");
    std::string highBytes;
    // These are 80 bytes, like the two long names in the list below, one more than the 79
    // characters a DOS path may have.
    for (int byte = 128; byte < 208; ++byte) highBytes += static_cast<char>(byte);
    std::string controls;
    for (int byte = 1; byte < 32; ++byte) controls += static_cast<char>(byte == 13 ? 'x' : byte);
    const std::string names[] = {std::string(80, 'A'), "C:\\" + std::string(77, 'B'), highBytes, controls,
                                 "::", ":", "\\", "A:B:C", "C:\\..\\..\\*.*", "*\\*.TXT", "?:", "NUL",
                                 "D:\\NUL\\X", "KEEP.TXT\\X", "C:*.*\\"};
    for (const std::string& name : names) {
        // Each name is tried as the source, as the destination and as both, so a pattern that
        // reaches KEEP.TXT is also moved onto itself.
        for (std::string line : {"COPY " + name + " D:\\", "COPY KEEP.TXT " + name, "MOVE " + name + " " + name}) {
            host::StartMemoryConsole(80, 25);
            // The result -1 means that the interpreter is ready for another command. Any other
            // value would mean that the line ended it.
            EXPECT_EQ(RunLine(line), -1) << line;
            EXPECT_EQ(Directories(), "C:\\|C:\\|D:\\") << line;
        }
    }
    // KEEP.TXT is written once before the loop and never restored, so this single check covers all
    // 45 lines.
    EXPECT_EQ(ReadHostFile("KEEP.TXT"), "keep");
}

}  // namespace
}  // namespace testsupport
