#include <sys/stat.h>

#include <string>

#include "catalogue/catalogue.h"
#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/test_texts.h"

namespace {

using testsupport::Str;
using testsupport::Message;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Dispatch : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        LoadEnglishCatalogue();
    }
};

TEST_F(Dispatch, AnEmptyLineDoesNothing) {
    EXPECT_EQ(RunLine(""), -1);
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(platform::CursorRow(), 1);
    EXPECT_EQ(platform::CursorColumn(), 1);
}

TEST_F(Dispatch, CommandWordsMatchInAnyCaseButOnlyAsWholeWords) {
    MakeHostDirectory("GAMES");
    RunLine("cHdIr GAMES");
    ASSERT_EQ(Str(platform::CurrentDirectory(0)), "C:\\GAMES");
    // Near names are command words of their own and reach the launch.
    for (const char* line : {"CD..", "CD\\", "CHDIR.", "CD.. \\"}) RunLine(line);
    EXPECT_EQ(Str(platform::CurrentDirectory(0)), "C:\\GAMES");
    EXPECT_FALSE(Contains(Screen(), Message(message::kInvalidDirectory)));
}

TEST_F(Dispatch, UnknownWordsReachTheLaunch) {
    // No extension and nothing found: kBadCommandOrFileName, whatever the word looks like.
    uint8_t row = 1;
    for (const char* line : {"DIR/W", "  DIR", "A:\\", "MD NEW", "RD NEW", "ECHOES on"}) {
        RunLine(line);
        EXPECT_EQ(Row(row), Message(message::kBadCommandOrFileName)) << line;
        row = platform::CursorRow();
    }
    EXPECT_FALSE(HostFileExists("NEW"));
    // With an extension: reported as a file not found, under the upper-cased name.
    RunLine("ECHO.some text");
    EXPECT_EQ(Row(row), Message(message::kFileNotFound, "ECHO.SOM"));
}

TEST_F(Dispatch, TheLaunchGetsTheUpperCasedWordAndTheArgumentTail) {
    WriteHostFile("TOOL.COM", "#!/bin/true\n");
    ASSERT_EQ(chmod((DrivePath() + "/TOOL.COM").c_str(), 0755), 0);
    host::TakeLaunchLog();
    RunLine("tool.com one  Two");
    std::string log = host::TakeLaunchLog();
    EXPECT_TRUE(Contains(log, "TOOL.COM|one|Two")) << log;
}

TEST_F(Dispatch, BatchFilesRunTheirLinesThroughTheDispatcher) {
    // A batch file named like a near-builtin: MD is no built-in, so MD.BAT runs.
    WriteHostFile("MD.BAT", "@MKDIR made\r\n@ECHO batch done\r\n");
    RunLine("md ignored");
    EXPECT_TRUE(HostFileExists("MADE"));
    EXPECT_FALSE(HostFileExists("IGNORED"));
    EXPECT_TRUE(Contains(Screen(), "batch done"));
}

TEST_F(Dispatch, DirListsWordOneOrEverything) {
    WriteHostFile("ZEBRA.DAT", "z");
    WriteHostFile("NOTES.TXT", "n");
    RunLine("dir *.txt");
    EXPECT_TRUE(Contains(Screen(), "NOTES"));
    EXPECT_FALSE(Contains(Screen(), "ZEBRA"));
    platform::ClearScreen();
    // Two spaces: word 1 is empty and *.TXT is word 2, so everything is listed.
    RunLine("Dir  *.TXT");
    EXPECT_TRUE(Contains(Screen(), "ZEBRA"));
}

TEST_F(Dispatch, CopyMoveAndDelTakeWordsOneAndTwo) {
    WriteHostFile("A.TXT", "alpha");
    RunLine("copy a.txt b.txt");
    EXPECT_EQ(ReadHostFile("B.TXT"), "alpha");
    RunLine("MOVE b.txt c.txt");
    EXPECT_FALSE(HostFileExists("B.TXT"));
    EXPECT_EQ(ReadHostFile("C.TXT"), "alpha");
    RunLine("Del c.txt");
    EXPECT_FALSE(HostFileExists("C.TXT"));
    EXPECT_TRUE(HostFileExists("A.TXT"));
}

TEST_F(Dispatch, CopyWithConInAnyCaseCapturesTheConsole) {
    RunLine("COPY con new.txt", "typed line\r\x1a\r");
    EXPECT_EQ(ReadHostFile("NEW.TXT").rfind("typed line", 0), 0u) << ReadHostFile("NEW.TXT");
}

TEST_F(Dispatch, LangLoadsWordOneAsTyped) {
    RunLine("lang NoSuch.msg");
    EXPECT_EQ(Row(1), Str(StatusText(CatalogueStatus::kFileNotFound)));
    EXPECT_EQ(Str(GetMessage(1)), "<msg>");
    // LANG alone and with two spaces leave the catalogue as it is.
    InstallEnglishMessages();
    RunLine("LANG english.msg");
    EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
    int row = platform::CursorRow();
    RunLine("LANG");
    RunLine("LANG  nosuch.msg");
    EXPECT_EQ(platform::CursorRow(), row);
    EXPECT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
}

}  // namespace
