// Resolution of a command word to a program or batch file, its messages, and the real
// start of a host program.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "launch/launch.h"
#include "platform/api/console.h"
#include "platform/api/errors.h"
#include "platform/api/paths.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/test_texts.h"

namespace {

using message::kBadCommandOrFileName;
using message::kCannotRunFile;
using message::kFileNotFound;
using testsupport::Message;
using testsupport::ColourInForce;

using testsupport::DriveFixture;

class LaunchTest : public DriveFixture {
protected:
    // The launch log is read once and dropped, so that starts recorded earlier cannot show up in
    // this test's expectations.
    void SetUp() override {
        DriveFixture::SetUp();
        LoadEnglishCatalogue();
        (void)host::TakeLaunchLog();
    }

    // A program the platform really starts: it records its arguments, one per line,
    // its working directory and one inherited variable into RAN.TXT on drive C.
    void WriteRecordingProgram(const std::string& relativePath) {
        // The record's path is a full host path, since the script runs in the drive's current
        // directory and a relative name would land there.
        std::string record = DrivePath('C') + "/RAN.TXT";
        // The first printf overwrites RAN.TXT and the other two append, so their order matters.
        // The shell repeats the format for each argument of the quoted "$@", which gives one line
        // per argument.
        WriteHostFile(relativePath, "#!/bin/sh\n"
                                    "printf '%s\\n' \"$@\" > '" + record + "'\n"
                                    "printf 'pwd=%s\\n' \"$PWD\" >> '" + record + "'\n"
                                    "printf 'probe=%s\\n' \"$TREL_LAUNCH_PROBE\" >> '" + record + "'\n");
        chmod((DrivePath('C') + "/" + relativePath).c_str(), 0755);
    }
    // A file the resolution may find; it exits at once if it is ever started.
    void WriteProgram(const std::string& relativePath) {
        // The owner's write permission matters as much as execute permission here: a program
        // without it counts as read-only, and the resolution passes over it.
        WriteHostFile(relativePath, "#!/bin/sh\nexit 0\n");
        chmod((DrivePath('C') + "/" + relativePath).c_str(), 0755);
    }
    // Mode 0555 takes away write permission but keeps execute permission, so a refusal comes from
    // the read-only state alone.
    void MakeReadOnly(const std::string& relativePath) {
        chmod((DrivePath('C') + "/" + relativePath).c_str(), 0555);
    }
    // The file name of each program started, without its host folder.
    std::vector<std::string> StartedPrograms() {
        // Each start is one log line: the host path, then "|" before each argument. A line such as
        // "/x/PROG.COM|one|Two" gives "PROG.COM".
        std::vector<std::string> names;
        std::string log = host::TakeLaunchLog();
        size_t start = 0;
        while (start < log.size()) {
            size_t end = log.find('\n', start);
            if (end == std::string::npos) end = log.size();
            // A "|" counts only if it comes before this line's end. A program started without
            // arguments has none, and the search would then find that of a later line or npos;
            // both lie past the end, so the whole line is taken as the path.
            std::string path = log.substr(start, log.find('|', start) < end ? log.find('|', start) - start : end - start);
            // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps
            // the whole name.
            names.push_back(path.substr(path.rfind('/') + 1));
            start = end + 1;
        }
        return names;
    }
};

struct ResolutionCase {
    const char* title;
    std::vector<std::string> programs;   // executable files to create
    // Each name here must also stand in programs, because only the permissions of an existing file
    // can be changed.
    std::vector<std::string> readOnly;   // of those, the ones made read-only
    std::vector<std::string> others;     // plain files (batch files echo "BATCH RAN")
    std::string line;
    std::string started;                 // program expected to start, or ""
    bool batchRuns;
    int16_t message;                     // 0 for none
    // The text Message puts into the expected message; it stays empty for kBadCommandOrFileName.
    std::string argument;
};

// The same obstacle gives different messages depending on what was typed. With a read-only
// PROG.EXE, "prog" ends in kBadCommandOrFileName, but "prog.exe" in kFileNotFound naming PROG.EXE.
// A long name is first looked for whole: "abcdefghij.exe" starts the file of that name even beside
// ABCDEFGH.EXE, and is cut to eight characters only if no such entry exists.
const ResolutionCase kResolutionCases[] = {
    {"com before exe", {"PROG.COM", "PROG.EXE"}, {}, {"PROG.BAT"}, "prog", "PROG.COM", false, 0, ""},
    {"exe before bat", {"PROG.EXE"}, {}, {"PROG.BAT"}, "prog", "PROG.EXE", false, 0, ""},
    {"bat last", {}, {}, {"PROG.BAT"}, "prog", "", true, 0, ""},
    {"typed extension in lower case", {"PROG.COM", "PROG.EXE"}, {}, {}, "prog.exe", "PROG.EXE", false, 0, ""},
    {"typed bat in mixed case", {"PROG.COM"}, {}, {"PROG.BAT"}, "Prog.Bat", "", true, 0, ""},
    {"xap runs when typed", {"GAME.XAP"}, {}, {}, "GAME.XAP", "GAME.XAP", false, 0, ""},
    {"xta runs when typed", {"GAME.XTA"}, {}, {}, "game.xta", "GAME.XTA", false, 0, ""},
    {"xap never added", {"GAME.XAP", "GAME.XTA"}, {}, {}, "GAME", "", false, kBadCommandOrFileName, ""},
    {"existing file of another kind", {}, {}, {"README.TXT"}, "README.TXT", "", false, kCannotRunFile, "README.TXT"},
    {"missing file of another kind", {}, {}, {}, "README.TXT", "", false, kFileNotFound, "README.TXT"},
    {"directory left out of cannot run", {}, {}, {"DOCS/README.TXT"}, "C:\\DOCS\\readme.txt", "",
     false, kCannotRunFile, "README.TXT"},
    {"directory left out of not found", {}, {}, {}, "C:\\DOCS\\README.TXT", "", false, kFileNotFound, "README.TXT"},
    {"unknown name", {}, {}, {}, "nosuch", "", false, kBadCommandOrFileName, ""},
    {"missing program", {}, {}, {}, "NOSUCH.EXE", "", false, kFileNotFound, "NOSUCH.EXE"},
    {"file without extension", {}, {}, {"README"}, "readme", "", false, kCannotRunFile, "README"},
    {"read-only program is absent", {"PROG.EXE"}, {"PROG.EXE"}, {}, "prog", "", false, kBadCommandOrFileName, ""},
    {"read-only program typed", {"PROG.EXE"}, {"PROG.EXE"}, {}, "prog.exe", "", false, kFileNotFound, "PROG.EXE"},
    {"read-only program passed over", {"PROG.EXE"}, {"PROG.EXE"}, {"PROG.BAT"}, "prog", "", true, 0, ""},
    {"directory named like a program", {}, {}, {"PROG.COM/X"}, "PROG", "", false, kBadCommandOrFileName, ""},
    {"leading space", {"PROG.COM"}, {}, {}, " prog", "", false, kBadCommandOrFileName, ""},
    {"only the named directory is searched", {"PROG.COM"}, {}, {}, "C:\\TOOLS\\PROG", "",
     false, kBadCommandOrFileName, ""},
    {"long name typed whole", {"abcdefghij.exe", "ABCDEFGH.EXE"}, {}, {}, "abcdefghij.exe", "abcdefghij.exe",
     false, 0, ""},
    {"long name cut when no entry has it", {"ABCDEFGH.EXE"}, {}, {}, "abcdefghij.exe", "ABCDEFGH.EXE", false, 0, ""},
    {"named directory before the current one", {"PROG.EXE", "TOOLS/PROG.COM"}, {}, {}, "C:\\TOOLS\\PROG",
     "PROG.COM", false, 0, ""},
    // Cut to 67 characters, the directory would end in ...\ABCDEFG6\A.
    {"a directory too long to split names no other program",
     {"ABCDEFG1/ABCDEFG2/ABCDEFG3/ABCDEFG4/ABCDEFG5/ABCDEFG6/APROG.COM"}, {}, {},
     "C:\\X\\..\\.\\.\\ABCDEFG1\\ABCDEFG2\\ABCDEFG3\\ABCDEFG4\\ABCDEFG5\\ABCDEFG6\\AB\\PROG", "",
     false, kBadCommandOrFileName, ""},
};

TEST_F(LaunchTest, ResolvesNamesInOrderAndReportsWhatCannotRun) {
    for (const ResolutionCase& test : kResolutionCases) {
        SCOPED_TRACE(test.title);
        // Programs are written before any is made read-only. Names holding ".BAT" in capitals get
        // a batch file as contents, the other plain files just "text".
        for (const std::string& program : test.programs) WriteProgram(program);
        for (const std::string& program : test.readOnly) MakeReadOnly(program);
        for (const std::string& file : test.others)
            WriteHostFile(file, file.find(".BAT") != std::string::npos ? "@ECHO BATCH RAN\r\n" : "text");

        RunLine(test.line);

        // Comparing whole lists also catches a second program started after the expected one.
        std::vector<std::string> expected;
        if (!test.started.empty()) expected.push_back(test.started);
        EXPECT_EQ(StartedPrograms(), expected);
        EXPECT_EQ(Screen().find("BATCH RAN") != std::string::npos, test.batchRuns) << Screen();
        // The message stands in row 1 and the cursor must be in row 2, so the message has to end
        // its line.
        if (test.message != 0) {
            EXPECT_EQ(Row(1), Message(test.message, test.argument));
            EXPECT_EQ(Colour(1, 1), platform::kLightRed);
            EXPECT_EQ(platform::CursorRow(), 2);
        }
        // A program that starts leaves the screen empty. Batch rows are left out because their
        // ECHO writes to it.
        if (test.message == 0 && !test.batchRuns) {
            EXPECT_EQ(Screen(), "");
        }

        // Each row gets a fresh drive, screen and log, or PROG.COM from one row would win in the
        // next. SetUp comes last so that the framework's own TearDown finds a fixture that is set
        // up.
        TearDown();
        SetUp();
    }
}

// The program lies in TOOLS while the current directory is WORK, so the recorded pwd shows which
// of the two the program was given.
TEST_F(LaunchTest, StartsTheProgramWithItsSplitTailInTheCurrentDirectory) {
    WriteRecordingProgram("TOOLS/PROG.COM");
    MakeHostDirectory("WORK");
    ASSERT_EQ(RunLine("CD WORK"), -1);
    setenv("TREL_LAUNCH_PROBE", "inherited", 1);

    RunLine("C:\\TOOLS\\PROG one  Two");

    // The variable is removed before the expectations, so that it does not reach programs started
    // by later tests.
    unsetenv("TREL_LAUNCH_PROBE");
    EXPECT_EQ(StartedPrograms(), std::vector<std::string>{"PROG.COM"});
    // The two blanks between the words make no empty argument, and "Two" keeps its case. Reading
    // RAN.TXT at once relies on RunLine returning after the program has ended.
    EXPECT_EQ(ReadHostFile("RAN.TXT"), "one\nTwo\npwd=" + DrivePath('C') + "/WORK\nprobe=inherited\n");
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(ColourInForce(), platform::kLightGrey);
}

// LaunchCommand is called directly, so the tail reaches it without passing through the handling of
// a command line.
TEST_F(LaunchTest, HandsTheTailOverUnchangedUpTo126Characters) {
    WriteProgram("PROG.COM");
    std::string tail = "  lead";
    // The tail starts at 6 characters, reaches 36 with w0 to w9 and stops at exactly 200 with w50.
    // It must stay within 255, because its length is cast to uint8_t below.
    for (int word = 0; tail.size() < 200; ++word) tail += " w" + std::to_string(word);

    LaunchCommand("PROG", TextView(tail.data(), static_cast<uint8_t>(tail.size())), nullptr);

    std::string expected;
    // The cut falls inside a word: w31 ends at character 124, so the last two kept are a blank and
    // the "w" of w32, and the last argument expected is a lone "w".
    std::string kept = tail.substr(0, 126);
    for (size_t start = 0; start < kept.size();) {
        size_t end = kept.find(' ', start);
        if (end == std::string::npos) end = kept.size();
        // Empty pieces are skipped, so the two leading blanks add nothing and the list begins with
        // "|lead".
        if (end > start) expected += "|" + kept.substr(start, end - start);
        start = end + 1;
    }
    std::string log = host::TakeLaunchLog();
    // Without a "|", the substr below would throw instead of reporting the log. The comparison
    // starts there because the host path before it varies.
    ASSERT_NE(log.find('|'), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.find('|')), expected + "\n") << log;
}

// Both names must be found by the resolution, or a message would appear on the screen. The failure
// comes later, at the start itself, and stays silent.
TEST_F(LaunchTest, AProgramThatCannotStartIsNotReported) {
    WriteHostFile("BROKEN.COM", "\x7f" "not a program");
    chmod((DrivePath('C') + "/BROKEN.COM").c_str(), 0755);
    WriteHostFile("NOEXEC.COM", "#!/bin/sh\nexit 0\n");

    RunLine("BROKEN");
    RunLine("NOEXEC");

    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(ColourInForce(), platform::kLightGrey);
}

TEST_F(LaunchTest, ABatchFileStartsInLightGreyAndGetsNoArguments) {
    WriteHostFile("SETUP.BAT", "@ECHO first\r\n");

    RunLine("SETUP.BAT A B");

    EXPECT_EQ(Row(1), "first");
    // Light grey tells the batch file's output from the launch messages, which are light red.
    EXPECT_EQ(Colour(1, 1), platform::kLightGrey);
    EXPECT_EQ(StartedPrograms(), std::vector<std::string>{});
}

// Whatever the word holds, the launch ends with one of its three messages.
TEST_F(LaunchTest, OddNamesGiveAMessageAndNothingStarts) {
    // The explicit length 7 keeps the zero byte inside the name; without it the string would end
    // after "X".
    const std::string words[] = {
        ".", "..", "*.*", "?.COM", "A:\\", "\\\\", std::string("X\0Y.COM", 7), ".BAT",
        "C:\\NOSUCH\\DIR\\PROG", std::string(80, 'Q') + ".COM", "A.B.C.D", "\xff\x01\x1a",
    };
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        // The whole screen is compared below, so the message for the previous word has to go
        // first.
        platform::ClearScreen();
        TextView commandWord(word.data(), static_cast<uint8_t>(word.size()));

        LaunchCommand(commandWord, "tail", nullptr);

        // The expected argument is built with the platform's own split, so a word it shortens is
        // expected in its shortened form.
        platform::FileNameParts parts = platform::SplitFileName(commandWord);
        std::string argument = std::string(parts.name.Data(), parts.name.Length()) +
                               std::string(parts.extension.Data(), parts.extension.Length());
        std::string shown = Screen();
        // Line ends are taken out so that a message running over more than one row still compares
        // equal.
        shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
        EXPECT_TRUE(shown == Message(kCannotRunFile, argument) || shown == Message(kFileNotFound, argument) ||
                    shown == Message(kBadCommandOrFileName)) << shown;
    }
    // The log is taken once after the loop, so this one check covers every word.
    EXPECT_EQ(host::TakeLaunchLog(), "");
}

}  // namespace
