// The ReadLine editor: its keys, its limit and copying from the previous line.
#include "tests/console/memory_console_fixture.h"

namespace consoletest {
namespace {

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
    host::QueueKeys("abcd\b\x1b" "xy\b");
    host::QueueKeys("\r");
    Text255 line;
    platform::ReadLine(line);
    EXPECT_EQ(host::RowText(1), "C:\\>x");
    EXPECT_EQ(Attribute(6, 1), 2) << "the erased cells are blanks of the typing colour";
}

TEST_F(LineEditorTest, AcceptsAtMost126Characters) {
    EXPECT_EQ(ReadWith(std::string(130, 'x') + "\r"), std::string(126, 'x'));
    EXPECT_EQ(ReadWith(std::string(126, 'x') + "\by\r"), std::string(125, 'x') + "y");
}

TEST_F(LineEditorTest, StoresOnlyWhatTheCallersTextHolds) {
    host::QueueKeys("abcdefgh\r");
    ShortText<5> line;
    platform::ReadLine(line);
    EXPECT_TRUE(line.Equals("abcde"));
    EXPECT_EQ(host::RowText(1), "abcdefgh");
}

TEST_F(LineEditorTest, CtrlDAndCtrlFCopyFromThePreviousLine) {
    ReadWith("hello world\r");
    EXPECT_EQ(ReadWith("\x04\x04\r"), "he");
    ReadWith("hello world\r");
    EXPECT_EQ(ReadWith("J\x06\r"), "Jello world") << "typed characters overwrite the old line";
    EXPECT_EQ(ReadWith("\x06\x06\x04!\r"), "Jello world!") << "copying stops at the text's end";
}

TEST_F(LineEditorTest, TheBufferHoldsExactlyTheLastLineEntered) {
    ReadWith("a long line\r");
    ReadWith("ab\r");
    EXPECT_EQ(ReadWith("\x06\r"), "ab");
    ReadWith("\r");
    EXPECT_EQ(ReadWith("\x06\x04x\r"), "x");
}

TEST_F(LineEditorTest, CopyingSeesCharactersTypedAndDeletedOnThisLine) {
    ReadWith("abc\r");
    EXPECT_EQ(ReadWith("abcdef\b\b\b\x06\r"), "abcdef");
}

TEST_F(LineEditorTest, CopyingRespectsTheLimit) {
    ReadWith(std::string(126, 'q') + "\r");
    EXPECT_EQ(ReadWith("\x06\x04z\r"), std::string(126, 'q'));
}

TEST_F(LineEditorTest, TheEndOfInputInsideALineEndsTheProgram) {
    host::QueueKeys("exi");
    EXPECT_EQ(ExitCodeOf([] {
                  Text255 line;
                  platform::ReadLine(line);
              }),
              0);
}

}  // namespace
}  // namespace consoletest
