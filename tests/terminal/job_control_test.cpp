// trelcmdi as a job of an interactive bash in tmux: stopped from outside and brought
// back with fg, it gives the terminal back as found for the stop and takes it again
// afterwards, the screen drawn anew and Ctrl+Z still a key.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/drive_fixture.h"
#include "tests/support/host_drives.h"
#include "tests/support/terminal_tmux.h"

namespace testsupport {
namespace {

constexpr char kPrompt[] = "C:\\>";
constexpr char kShellPrompt[] = "$";

bool HasRow(const std::vector<std::string>& rows, const std::string& wanted) {
    for (const std::string& row : rows)
        if (row == wanted) return true;
    return false;
}

bool ShowsRowStarting(const std::vector<std::string>& rows, const std::string& start) {
    for (const std::string& row : rows)
        if (row.rfind(start, 0) == 0) return true;
    return false;
}

// The one child of the shell `shell`, 0 while it has none.
int ChildOf(int shell) {
    std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
    int child = 0;
    children >> child;
    return child;
}

class JobControlTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
        drive_ = DrivePath('C');
        std::filesystem::copy_file(BinaryDirectory() + "/english.msg", drive_ + "/english.msg");
    }

    // An interactive bash of its own, in which trelcmdi runs as a job.
    void StartUnderBash(TmuxSession& tmux) {
        ASSERT_TRUE(tmux.Start({"env", "-u", "NO_COLOR", "PS1=$ ", "TREL_DRIVES=C=" + drive_, "bash", "--norc",
                                "--noprofile", "-i"},
                               drive_, 80, 25));
        ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) {
            return LastNonEmptyRow(rows) == kShellPrompt;
        })) << tmux.Capture();
        tmux.Type(BinaryDirectory() + "/trelcmdi");
        tmux.PressEnter();
        ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) { return LastNonEmptyRow(rows) == kPrompt; }))
            << tmux.Capture();
    }

    void TypeLine(TmuxSession& tmux, const std::string& line) {
        tmux.Type(line);
        tmux.PressEnter();
    }

    std::string drive_;
};

TEST_F(JobControlTest, StoppedAndBroughtBackWithFg) {
    TmuxSession tmux;
    StartUnderBash(tmux);
    TypeLine(tmux, "ECHO before");
    ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) {
        return HasRow(rows, "before") && LastNonEmptyRow(rows) == kPrompt;
    })) << tmux.Capture();

    int interpreter = ChildOf(tmux.PanePid());
    ASSERT_GT(interpreter, 0);
    ASSERT_EQ(kill(interpreter, SIGTSTP), 0);
    ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) {
        return ShowsRowStarting(rows, "[1]+") && LastNonEmptyRow(rows) == kShellPrompt;
    })) << tmux.Capture();
    // The shell's prompt in the terminal's own colours, the cursor shown.
    PaneRows stopped = ParseColouredCapture(tmux.Capture(true));
    const PaneCell* shellPrompt = nullptr;
    for (const std::vector<PaneCell>& row : stopped)
        if (PaneRowText(row) == kShellPrompt) shellPrompt = &row[0];
    ASSERT_NE(shellPrompt, nullptr) << tmux.Capture();
    EXPECT_EQ(shellPrompt->foreground, -1);
    EXPECT_EQ(shellPrompt->background, -1);
    EXPECT_TRUE(tmux.CursorVisible());

    TypeLine(tmux, "fg");
    // Drawn again from the grid: what the shell wrote meanwhile is gone.
    ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) {
        return HasRow(rows, "before") && !ShowsRowStarting(rows, "[1]+") && LastNonEmptyRow(rows) == kPrompt;
    })) << tmux.Capture();

    // Raw again: the typed line shows once, through the interpreter's own echo.
    TypeLine(tmux, "ECHO after");
    ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) {
        return HasRow(rows, std::string(kPrompt) + "ECHO after") && HasRow(rows, "after") &&
               LastNonEmptyRow(rows) == kPrompt;
    })) << tmux.Capture();

    // Ctrl+Z ends the capture rather than stopping the job.
    TypeLine(tmux, "COPY CON NOTE.TXT");
    TypeLine(tmux, "abc");
    TypeLine(tmux, "\x1a");
    ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) { return LastNonEmptyRow(rows) == kPrompt; }))
        << tmux.Capture();
    EXPECT_EQ(ReadWholeFile(drive_ + "/NOTE.TXT"), "abc\r\n");
    TypeLine(tmux, "EXIT");
    EXPECT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) { return LastNonEmptyRow(rows) == kShellPrompt; }))
        << tmux.Capture();
}

}  // namespace
}  // namespace testsupport
