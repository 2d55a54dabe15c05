// COPY CON: the one-row editor, the lines written to the file, the end marker, the
// messages, and the standard output as target.
#include <string>

#include "platform/api/console.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

// Ctrl-Z alone on a row, followed by Enter, ends the capture. Every script of keys that is read to
// its end needs it.
const std::string kEnd = "\x1a\r";

class CaptureConsoleTest : public FileCommandFixture {};

struct KeysCase {
    std::string keys;
    std::string file;
};

TEST_F(CaptureConsoleTest, TypedLinesBecomeTheFileUntilTheEndMarkerLine) {
    const std::string a255(255, 'a');
    // The marker counts only when alone, so "x\x1a" is text. Escape empties the row, and Backspace
    // on an empty row does nothing. A row holds 255 characters: a further "b" is dropped, so the
    // Backspace after it removes the last "a" and "c" takes its place. A special key's two
    // characters, zero and H, are stored as they come.
    const KeysCase cases[] = {
        {"abc\r" + kEnd, "abc\r\n"},
        {kEnd, ""},
        {"\r" + kEnd, "\r\n"},
        {"x\x1a\r" + kEnd, "x\x1a\r\n"},
        {"one\rtwo\r" + kEnd, "one\r\ntwo\r\n"},
        {"abc\x1b" "de\r" + kEnd, "de\r\n"},
        {"\bab\b\bc\b\b\bd\r" + kEnd, "d\r\n"},
        {std::string("\0H", 2) + "\r" + kEnd, std::string("\0H\r\n", 4)},
        {a255 + "bcd\r" + kEnd, a255 + "\r\n"},
        {a255 + "b\bc\r" + kEnd, a255.substr(1) + "c\r\n"},
    };
    for (const KeysCase& c : cases) {
        // Old content is put back for each case, so an empty result proves that the file was
        // emptied and not left alone.
        WriteHostFile("NOTES.TXT", "old content");
        host::StartMemoryConsole(80, 25);
        EXPECT_EQ(RunLine("COPY CON NOTES.TXT", c.keys), -1);
        EXPECT_EQ(ReadHostFile("NOTES.TXT"), c.file) << c.keys;
    }
}

TEST_F(CaptureConsoleTest, ScreenShowsTheHintTheTypedLinesAndTheEnd) {
    RunLine("copy con NOTES.TXT", "abc\rxy\x1b" "z\r" + kEnd);
    EXPECT_TRUE(ShowsAt(1, 1, Message(message::kTypeTheText), platform::kLightBlue));
    EXPECT_TRUE(ShowsAt(1, 2, "abc", platform::kLightBlue));
    // Escape also wipes the row on the screen: "xy" is gone and "z" starts at the first column.
    EXPECT_EQ(Row(3), "z");
    EXPECT_EQ(Row(4), "\x1a");
    EXPECT_TRUE(ShowsAt(1, 5, Message(message::kFileWritten), platform::kCyan));
    EXPECT_EQ(platform::CursorRow(), 6);
}

TEST_F(CaptureConsoleTest, TargetThatCannotBeCreatedPrintsUnableToCreateFileAndReadsNoKey) {
    MakeHostDirectory("FOLDER");
    WriteHostFile("RO.TXT", "keep");
    MakeReadOnly("RO.TXT");
    for (std::string target : {"FOLDER", "RO.TXT", "NODIR\\X.TXT", "Q:X.TXT"}) {
        host::StartMemoryConsole(80, 25);
        // The key would end the capture's file if it were read; it must stay queued.
        RunLine("COPY CON " + target, "k");
        EXPECT_TRUE(ShowsAt(1, 1, Message(message::kUnableToCreateFile), platform::kLightRed)) << target;
        EXPECT_EQ(Row(2), "") << target;
        EXPECT_TRUE(platform::KeyWaiting()) << target;
        // Taking the key out empties the queue, so the next target's KeyWaiting check cannot be
        // met by this one.
        EXPECT_EQ(platform::GetKey(), 'k');
    }
    EXPECT_EQ(ReadHostFile("RO.TXT"), "keep");
}

TEST_F(CaptureConsoleTest, EmptyTargetWritesEachLineToTheScreen) {
    RunLine("COPY CON", "hello\r" + kEnd);
    EXPECT_EQ(Row(2), "hello");
    // The line appears twice: row 2 is the echo of the typing and row 3 is the output. The end
    // marker then takes row 4, which puts the closing message on row 5.
    EXPECT_EQ(Row(3), "hello");
    EXPECT_TRUE(ShowsAt(1, 5, Message(message::kFileWritten), platform::kCyan));
}

}  // namespace
}  // namespace testsupport
