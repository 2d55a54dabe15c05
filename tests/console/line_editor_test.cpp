// The ReadLine editor: its keys, its limit and copying from the previous line.
#include "tests/console/memory_console_fixture.h"

namespace consoletest {
namespace {

// Drives ReadLine on the in-memory console: keys are queued first, then the returned line is
// compared with the expected text and often with what the screen shows. The line entered last
// stays behind as the source for Ctrl+D and Ctrl+F, so in the copying tests the order of ReadWith
// calls is part of the setup. Keys need a closing \r, since running out of input inside a line
// ends the program.
class LineEditorTest : public MemoryConsoleTest {
protected:
    std::string ReadWith(const std::string& keys) {
        host::QueueKeys(keys);
        Text255 line;
        platform::ReadLine(line);
        return std::string(line.Data(), line.Length());
    }
};

TEST_F(LineEditorTest, EditingKeysShapeTheLine) {
    struct Case {
        std::string keys;
        std::string line;
    };
    // Byte 0x13 deletes one character like backspace, while Esc and 0x01 drop the whole line.
    // Bytes 0x1A, 0x02 and tab are ignored, but 0x7F is stored as a character. An extended key
    // vanishes with both its bytes, so the H after the zero is not typed.
    const Case cases[] = {
        {"dir\r", "dir"},
        {"\r", ""},
        {"abc\b\r", "ab"},
        {"abc\x13\x13\r", "a"},
        {"\bx\r", "x"},
        {"abc\x1b" "de\r", "de"},
        {"abc\x01" "de\r", "de"},
        {"a\x1a\x02\t\x7f" "b\r", "a\x7f" "b"},
        {std::string("a\0Hb\0\x3b\r", 7), "ab"},
        {"caf\x82 \xff\r", "caf\x82 \xff"},
    };
    for (const Case& c : cases) {
        // A fresh screen for each case puts the echo on row 1 and the cursor on row 2 after Enter.
        host::StartMemoryConsole(80, 25);
        EXPECT_EQ(ReadWith(c.keys), c.line) << c.keys;
        EXPECT_EQ(host::RowText(1), c.line) << "echo of " << c.keys;
        EXPECT_EQ(platform::CursorRow(), 2) << "Enter echoes a line end";
        EXPECT_EQ(platform::CursorColumn(), 1);
        EXPECT_FALSE(platform::KeyWaiting()) << c.keys;
    }
}

TEST_F(LineEditorTest, DeletingErasesOnScreenInTheTypingColour) {
    platform::WriteText("C:\\>");
    platform::SetTextColour(platform::kGreen);
    // Traced: abcd loses its d, Esc drops abc, then xy loses its y. With the prompt in columns 1
    // to 4, x stands in column 5 and column 6 is an erased cell.
    host::QueueKeys("abcd\b\x1b" "xy\b");
    host::QueueKeys("\r");
    Text255 line;
    platform::ReadLine(line);
    EXPECT_EQ(host::RowText(1), "C:\\>x");
    EXPECT_EQ(Attribute(6, 1), 2) << "the erased cells are blanks of the typing colour";
}

// What stays on screen is the line that is returned, also where it wrapped onto the
// rows below the prompt: a deletion at column 1 goes back to the row above.
TEST_F(LineEditorTest, DeletingAcrossAWrapKeepsTheScreenEqualToTheLine) {
    struct Case {
        uint8_t columns;
        uint8_t startRow;
        std::string keys;
        std::string line;
    };
    // Four prompt characters and 76 more fill an 80-column row exactly, so the next character
    // typed lands at column 1 of the row below.
    const std::string x76(76, 'x');
    // In the first case 86 characters minus 11 leave 75, so the deletion has to cross back over
    // the wrap. The case starting on row 25 scrolls when it wraps, which moves the prompt up to
    // row 24. At 40 columns, 4 + 126 characters take four rows.
    const Case cases[] = {
        {80, 1, x76 + "yyyyyyyyyy" + std::string(11, '\b') + "z\r", std::string(75, 'x') + "z"},
        {80, 1, x76 + "\b" + "ab\r", std::string(75, 'x') + "ab"},
        {80, 1, x76 + "y\x1b" "ok\r", "ok"},
        {80, 1, x76 + "yy\x13\x13\x13\r", std::string(75, 'x')},
        {80, 25, x76 + "yyy" + std::string(4, '\b') + "\r", std::string(75, 'x')},
        {40, 1, std::string(126, 'w') + "\x01" "ok\r", "ok"},
        {40, 1, std::string(126, 'w') + std::string(50, '\b') + "\r", std::string(76, 'w')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        host::StartMemoryConsole(c.columns, 25);
        platform::MoveCursor(1, c.startRow);
        Write("C:\\>");
        std::string prompt = "C:\\>";
        EXPECT_EQ(ReadWith(c.keys), c.line);
        std::string shown = prompt + c.line;
        // A line that exactly fills its row counts one row more, because the cursor has already
        // moved on: 80 characters at 80 columns give (80 + 80) / 80 = 2.
        uint8_t rows = static_cast<uint8_t>((shown.size() + c.columns) / c.columns);
        // Where the line ends after its Enter: the row below its last one.
        uint8_t first = static_cast<uint8_t>(platform::CursorRow() - rows);
        for (uint8_t row = 0; row < rows; ++row)
            EXPECT_EQ(host::RowText(static_cast<uint8_t>(first + row)),
                      shown.substr(static_cast<size_t>(row) * c.columns, c.columns))
                << "row " << int(row);
        // Rows below the line must be blank, or deleted text was left on the screen.
        for (uint8_t row = static_cast<uint8_t>(first + rows); row <= 25; ++row)
            EXPECT_EQ(host::RowText(row), "") << "row " << int(row);
    }
}

TEST_F(LineEditorTest, AcceptsAtMost126Characters) {
    EXPECT_EQ(ReadWith(std::string(130, 'x') + "\r"), std::string(126, 'x'));
    // Deleting one character of a full line makes room for exactly one more.
    EXPECT_EQ(ReadWith(std::string(126, 'x') + "\by\r"), std::string(125, 'x') + "y");
}

TEST_F(LineEditorTest, StoresOnlyWhatTheCallersTextHolds) {
    host::QueueKeys("abcdefgh\r");
    // The caller's limit of 5 cuts only the stored text; editing and echo still run to the full
    // line.
    ShortText<5> line;
    platform::ReadLine(line);
    EXPECT_TRUE(line.Equals("abcde"));
    EXPECT_EQ(host::RowText(1), "abcdefgh");
}

TEST_F(LineEditorTest, CtrlDAndCtrlFCopyFromThePreviousLine) {
    ReadWith("hello world\r");
    EXPECT_EQ(ReadWith("\x04\x04\r"), "he");
    // The line is entered again because the read before it replaced the remembered text with "he".
    ReadWith("hello world\r");
    EXPECT_EQ(ReadWith("J\x06\r"), "Jello world") << "typed characters overwrite the old line";
    // The first 0x06 copies all of "Jello world"; the second and the 0x04 find nothing left, and
    // the ! is appended.
    EXPECT_EQ(ReadWith("\x06\x06\x04!\r"), "Jello world!") << "copying stops at the text's end";
}

TEST_F(LineEditorTest, TheBufferHoldsExactlyTheLastLineEntered) {
    ReadWith("a long line\r");
    ReadWith("ab\r");
    EXPECT_EQ(ReadWith("\x06\r"), "ab");
    // An empty line empties the buffer too, so the copy keys that follow have nothing to give.
    ReadWith("\r");
    EXPECT_EQ(ReadWith("\x06\x04x\r"), "x");
}

TEST_F(LineEditorTest, CopyingSeesCharactersTypedAndDeletedOnThisLine) {
    ReadWith("abc\r");
    // Typing def extended the buffer beyond the old "abc", and deleting shortens only the line, so
    // 0x06 brings def back.
    EXPECT_EQ(ReadWith("abcdef\b\b\b\x06\r"), "abcdef");
}

TEST_F(LineEditorTest, CopyingRespectsTheLimit) {
    ReadWith(std::string(126, 'q') + "\r");
    EXPECT_EQ(ReadWith("\x06\x04z\r"), std::string(126, 'q'));
}

TEST_F(LineEditorTest, TheEndOfInputInsideALineEndsTheProgram) {
    // No Enter follows, so ReadLine runs out of keys; the fixture turns the resulting exit into an
    // exception whose code is 0.
    host::QueueKeys("exi");
    EXPECT_EQ(ExitCodeOf([] {
                  Text255 line;
                  platform::ReadLine(line);
              }),
              0);
}

}  // namespace
}  // namespace consoletest
