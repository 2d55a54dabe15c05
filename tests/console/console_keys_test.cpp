// Keys from the queue, the end of input and Ctrl+Break.
#include "tests/console/memory_console_fixture.h"

namespace consoletest {
namespace {

class ConsoleKeysTest : public MemoryConsoleTest {};

TEST_F(ConsoleKeysTest, KeysArriveInOrderAndExtendedKeysAsTwoCodes) {
    // The length is given because the string holds a zero byte, which would otherwise end it. The
    // zero and 'H', 72, form one extended key.
    host::QueueKeys(std::string("a\0H\r", 4));
    EXPECT_TRUE(platform::KeyWaiting());
    EXPECT_EQ(platform::GetKey(), 'a');
    EXPECT_EQ(platform::GetKey(), platform::kKeyExtended);
    EXPECT_TRUE(platform::KeyWaiting()) << "the scan code is pending";
    EXPECT_EQ(platform::GetKey(), 72);
    EXPECT_EQ(platform::GetKey(), platform::kKeyEnter);
    EXPECT_FALSE(platform::KeyWaiting());
    EXPECT_EQ(host::ScreenText(), "") << "keys are not echoed";
}

TEST_F(ConsoleKeysTest, AKeyReadAtTheEndOfInputEndsTheProgramWithCodeZero) {
    EXPECT_EQ(ExitCodeOf([] { platform::GetKey(); }), 0);
}

TEST_F(ConsoleKeysTest, DosReadsSeeTheEndOfInputAsMinusOne) {
    host::QueueKeys("x");
    EXPECT_EQ(host::ReadConsoleByte(), 'x');
    // The inner -1 is what the read returns; the outer is what ExitCodeOf gives when the action
    // returns without ending the program.
    EXPECT_EQ(ExitCodeOf([] { EXPECT_EQ(host::ReadConsoleByte(), -1); }), -1);
}

TEST_F(ConsoleKeysTest, BreakActsAtTheNextKeyReadOrScreenWrite) {
    using Action = void (*)();
    const Action actions[] = {
        [] { platform::GetKey(); },
        [] { platform::KeyWaiting(); },
        [] { platform::WriteText("text"); },
        [] { platform::WriteCharacter('x'); },
        [] { platform::EndLine(); },
        [] { platform::ClearScreen(); },
        [] { platform::ClearToEndOfLine(); },
        [] { host::WriteToConsole("x", 1); },
        [] { host::ReadConsoleByte(); },
    };
    for (Action action : actions) {
        // Each action starts on a fresh screen, as the expected text and cursor row count from the
        // top.
        host::StartMemoryConsole(80, 25);
        platform::WriteText("C:\\>");
        host::QueueKeys("typed ahead");
        host::RaiseBreak();
        EXPECT_EQ(ExitCodeOf(action), 255);
        // The action's own text is absent: the break acts before anything is written.
        EXPECT_EQ(host::ScreenText(), "C:\\>^C");
        EXPECT_EQ(platform::CursorRow(), 2) << "a line end follows";
        EXPECT_EQ(platform::CursorColumn(), 1);
        EXPECT_FALSE(platform::KeyWaiting()) << "the key buffer is emptied";
    }
}

TEST_F(ConsoleKeysTest, BreakWaitsWhileNothingIsWrittenOrRead) {
    host::RaiseBreak();
    // Setting a colour and moving the cursor do not act on the break, so it stays pending until
    // the write, and ^C lands in column 3.
    platform::SetTextColour(platform::kRed);
    platform::MoveCursor(3, 3);
    EXPECT_EQ(platform::CursorColumn(), 3);
    EXPECT_EQ(ExitCodeOf([] { platform::WriteText("x"); }), 255);
    EXPECT_EQ(host::RowText(3), "  ^C");
}

TEST_F(ConsoleKeysTest, BreakDuringReadLineEndsIt) {
    host::QueueKeys("di");
    host::RaiseBreak();
    EXPECT_EQ(ExitCodeOf([] {
                  Text255 line;
                  platform::ReadLine(line);
              }),
              255);
    // The queued "di" is not echoed, as the break acts before a key is taken.
    EXPECT_EQ(host::RowText(1), "^C");
}

}  // namespace
}  // namespace consoletest
