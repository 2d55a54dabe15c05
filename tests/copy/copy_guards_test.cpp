// The guards that keep COPY and MOVE from losing a file: a copy onto itself, a MOVE of
// several files onto one, and a block write that is not stored whole.
#include <unistd.h>

#include <string>

#include "tests/copy/copy_fixture.h"

namespace testsupport {
namespace {

// Sets up small host files, types COPY and MOVE lines through RunLine, then compares two outcomes:
// the rows on the memory console and the bytes left on the host. A refusal found while a file is
// being handled gives a failed row under that file's name. A refusal of the whole command gives
// one message in column 1 and no file row. Loops restart the console for each line, because the
// expected rows are counted from the top of the screen.
class CopyGuardTest : public CopyFixture {};

TEST_F(CopyGuardTest, CopyOntoItselfIsRefusedHoweverTheNameIsWritten) {
    WriteHostFile("WORK/A.TXT", "precious");
    WriteHostFile("WORK/longfilename.txt", "long");
    ASSERT_TRUE(platform::ChangeDirectory("C:\\WORK").Succeeded());
    struct Case {
        std::string line;
        std::string source;
    };
    // The expected source is upper case even where the line types a.txt, and it keeps a typed
    // directory.
    const Case cases[] = {
        {"COPY A.TXT A.TXT", "A.TXT"},        {"COPY A.TXT a.txt", "A.TXT"},
        {"COPY a.txt .", "A.TXT"},            {"COPY A.TXT .\\", "A.TXT"},
        {"COPY A.TXT C:\\WORK", "A.TXT"},     {"COPY A.TXT ..\\WORK\\.\\A.TXT", "A.TXT"},
        {"MOVE A.TXT c:\\work\\a.txt", "A.TXT"}, {"MOVE C:\\WORK\\A.TXT C:\\WORK\\", "C:\\WORK\\A.TXT"},
        {"COPY LONGFI~1.TXT .", "LONGFI~1.TXT"},
    };
    for (const Case& c : cases) {
        host::StartMemoryConsole(80, 25);
        RunLine(c.line);
        // The row shows the bare name, the message the whole source: C:\WORK\A.TXT gives A.TXT.
        // Without a backslash rfind returns npos, and npos + 1 is 0, so the name stays whole.
        std::string name = c.source.substr(c.source.rfind('\\') + 1);
        EXPECT_TRUE(ShowsFailedRow(1, name, 3, c.source)) << c.line;
        EXPECT_EQ(ReadHostFile("WORK/A.TXT"), "precious") << c.line;
        EXPECT_EQ(ReadHostFile("WORK/longfilename.txt"), "long") << c.line;
    }
    EXPECT_EQ(Attributes("A.TXT"), platform::kArchive);
}

TEST_F(CopyGuardTest, CopyOntoItselfIsRefusedThroughAnotherDriveLetterOrAHostLink) {
    WriteHostFile("A.TXT", "precious");
    ASSERT_EQ(::link(HostPath("A.TXT").c_str(), HostPath("LINKED.TXT").c_str()), 0);
    std::string error;
    // C and E now stand for the same host folder, so comparing drive letters or paths cannot
    // reveal that both names mean one file.
    ASSERT_TRUE(host::ConfigureDrives("C=" + DrivePath('C') + ";E=" + DrivePath('C'), DrivePath('C'), error))
        << error;
    for (std::string line : {"COPY A.TXT E:\\", "MOVE C:A.TXT E:\\A.TXT", "COPY A.TXT LINKED.TXT",
                             "MOVE LINKED.TXT A.TXT"}) {
        host::StartMemoryConsole(80, 25);
        RunLine(line);
        // COPY and MOVE both have four letters, so the source starts at index 5. In "MOVE C:A.TXT
        // E:\A.TXT" the next blank is at 12, which gives the seven characters C:A.TXT.
        std::string source = line.substr(5, line.find(' ', 5) - 5);
        std::string name = source.substr(source.find(':') + 1);
        EXPECT_TRUE(ShowsFailedRow(1, name, 3, source)) << line;
        EXPECT_EQ(ReadHostFile("A.TXT"), "precious") << line;
        EXPECT_EQ(ReadHostFile("LINKED.TXT"), "precious") << line;
    }
}

TEST_F(CopyGuardTest, RefusedFileDoesNotStopTheOtherMatches) {
    WriteHostFile("A.TXT", "a");
    WriteHostFile("ALL.TXT", "all");
    WriteHostFile("B.TXT", "b");
    RunLine("COPY *.TXT ALL.TXT");
    EXPECT_TRUE(ShowsCopiedRow(1, "A.TXT"));
    EXPECT_TRUE(ShowsFailedRow(2, "ALL.TXT", 3, "ALL.TXT"));
    // The refused ALL.TXT takes row 2 and the empty row 3, so B.TXT lands on row 4.
    EXPECT_TRUE(ShowsCopiedRow(4, "B.TXT"));
    EXPECT_EQ(ReadHostFile("ALL.TXT"), "b");
}

TEST_F(CopyGuardTest, MoveOfSeveralFilesOntoOneIsRefusedBeforeAnythingHappens) {
    WriteHostFile("A.TXT", "a");
    WriteHostFile("B.TXT", "b");
    WriteHostFile("OLD.DAT", "old");
    for (std::string destination : {"NEW.DAT", "OLD.DAT"}) {
        host::StartMemoryConsole(80, 25);
        RunLine("MOVE *.TXT " + destination);
        EXPECT_TRUE(ShowsAt(1, 1, Message(message::kUnableToCopyFile, "*.TXT"), platform::kLightRed)) << destination;
        EXPECT_EQ(Row(2), "") << destination;
    }
    EXPECT_EQ(ReadHostFile("A.TXT"), "a");
    EXPECT_EQ(ReadHostFile("B.TXT"), "b");
    EXPECT_EQ(ReadHostFile("OLD.DAT"), "old");
    EXPECT_FALSE(HostFileExists("NEW.DAT"));
}

TEST_F(CopyGuardTest, MoveOfOneFileOntoAFileIsAllowedAndDirectoriesDoNotCount) {
    WriteHostFile("ONLY.TXT", "one");
    // SUB.TXT matches the pattern too; if directories counted, this MOVE would be refused as two
    // files onto one.
    MakeHostDirectory("SUB.TXT");
    RunLine("MOVE *.TXT ONE.DAT");
    EXPECT_TRUE(ShowsCopiedRow(1, "ONLY.TXT"));
    EXPECT_EQ(ReadHostFile("ONE.DAT"), "one");
    EXPECT_FALSE(HostFileExists("ONLY.TXT"));
}

}  // namespace
}  // namespace testsupport
