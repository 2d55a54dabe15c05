// Programs started from trelcmdi on a real terminal (tmux): the keys meant for a
// program reach it, and the terminal it leaves is the interpreter's again, with the
// cursor shown and the program's rows kept; what the screen shows is the line that
// runs. Each row of the table is one session on a fresh drive.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/drive_fixture.h"
#include "tests/support/terminal_tmux.h"

namespace testsupport {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr char kPrompt[] = "C:\\>";
// Stands for the host folder of drive C in the rows expected.
constexpr char kDriveFolder[] = "%C";

// Reads one line and shows it, without the carriage return of a CR LF line end.
const std::string kReader = "#!/bin/bash\nread -r -t 3 line\necho \"got [${line%$'\\r'}]\"\n";

struct Step {
    std::string last;      // the pane's last non-empty row, before anything is done
    std::string alsoShown; // and a row the pane must hold as well ("" for none)
    std::string keys;      // then typed; "\r" is Enter
    int resizeTo = 0;      // or the terminal takes this many rows
};

struct TerminalCase {
    const char* seen;
    std::vector<std::pair<std::string, std::string>> programs;  // name, script
    std::vector<Step> steps;
    std::vector<std::string> shown;  // rows the pane holds at the end, under a prompt
    std::string pipedKeys = "";      // when set, keys come from a pipe holding them
    bool startOutsideTheDrive = false;
};

bool Holds(const std::vector<std::string>& rows, const std::string& wanted) {
    return std::find(rows.begin(), rows.end(), wanted) != rows.end();
}

std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

class ProgramsOnTheTerminalTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    }

    void Prepare(const TerminalCase& c) {
        std::filesystem::remove_all(DrivePath('C'));
        std::filesystem::create_directories(DrivePath('C'));
        std::filesystem::copy_file(BinaryDirectory() + "/english.msg", DrivePath('C') + "/english.msg");
        for (const auto& [name, script] : c.programs) {
            WriteHostFile(name, script);
            ASSERT_EQ(chmod((DrivePath('C') + "/" + name).c_str(), 0755), 0);
        }
    }

    std::vector<std::string> Command(const TerminalCase& c) {
        std::vector<std::string> command = {"env", "-u", "NO_COLOR", "TREL_DRIVES=C=" + DrivePath('C')};
        std::string program = BinaryDirectory() + "/trelcmdi";
        if (c.pipedKeys.empty()) {
            command.push_back(program);
        } else {
            // The pipe stays open, so the interpreter waits at its prompt as on a terminal.
            command.insert(command.end(), {"sh", "-c", "{ printf %s \"$1\"; sleep 20; } | \"$0\"", program, c.pipedKeys});
        }
        return command;
    }

    std::string Expected(std::string row) {
        size_t at = row.find(kDriveFolder);
        if (at != std::string::npos) row.replace(at, 2, DrivePath('C'));
        return row;
    }
};

TEST_F(ProgramsOnTheTerminalTest, KeysReachTheProgramAndTheTerminalComesBackWhole) {
    const std::string a70(70, 'a');
    const TerminalCase cases[] = {
        {"keys pasted with the command stay for the program",
         {{"READ.COM", kReader}},
         {{kPrompt, "", "READ\rhello\r"}},
         {"got [hello]"}},
        {"keys typed while a program runs are not taken by the cursor read-back after it",
         {{"FIRST.COM", "#!/bin/sh\necho first\nsleep 1\n"}, {"READ.COM", kReader},
          {"RUN.BAT", "@FIRST\r\n@READ\r\n"}},
         {{kPrompt, "", "RUN\r"}, {"first", "", "hello\r"}},
         {"got [hello]"}},
        {"CR LF piped is one Enter", {{"READ.COM", kReader}}, {}, {"got [hello]"}, "READ\r\nhello\r\n"},
        {"a program that hides the cursor", {{"HIDE.COM", "#!/bin/sh\nprintf '\\033[?25lhidden\\n'\n"}},
         {{kPrompt, "", "HIDE\r"}},
         {"hidden"}},
        {"a resize after a program keeps its rows",
         {{"SAY.COM", "#!/bin/sh\necho from the program\n"}},
         {{kPrompt, "", "SAY\r"}, {kPrompt, "from the program", "", kRows - 5}, {kPrompt, "", "ECHO resized\r"}},
         {"from the program", "resized"}},
        {"a program started in a removed current directory",
         {{"RMWORK.COM", "#!/bin/sh\nrm -rf \"$PWD\"\n"}, {"PWD.COM", "#!/bin/sh\npwd\n"}},
         {{kPrompt, "", "MKDIR WORK\rCD WORK\r"}, {"C:\\WORK>", "", "\\RMWORK\r"}, {"C:\\WORK>", "", "\\PWD\r"}},
         {kDriveFolder},
         "",
         true},
        {"Backspace on a line that wrapped",
         {},
         {{kPrompt, "", "ECHO " + std::string(75, 'a') + "bbbbbb" + std::string(11, '\x7f') + "c\r"}},
         {"C:\\>ECHO " + a70 + "c", a70 + "c"}},
    };
    for (const TerminalCase& c : cases) {
        SCOPED_TRACE(c.seen);
        Prepare(c);
        std::string start = DrivePath('C');
        if (c.startOutsideTheDrive) start = std::filesystem::path(start).parent_path().string();
        TmuxSession tmux;
        ASSERT_TRUE(tmux.Start(Command(c), start, kColumns, kRows));
        for (const Step& step : c.steps) {
            ASSERT_TRUE(tmux.WaitUntil([&](const std::vector<std::string>& rows) {
                return LastNonEmptyRow(rows) == step.last && (step.alsoShown.empty() || Holds(rows, step.alsoShown));
            })) << step.last << "\n" << tmux.Capture();
            if (!step.keys.empty()) tmux.Type(step.keys);
            if (step.resizeTo != 0) tmux.Resize(kColumns, step.resizeTo);
        }
        bool done = tmux.WaitUntil([&](const std::vector<std::string>& rows) {
            if (LastNonEmptyRow(rows) != kPrompt) return false;
            for (const std::string& row : c.shown)
                if (!Holds(rows, Expected(row))) return false;
            return true;
        });
        EXPECT_TRUE(done) << Joined(c.shown) << "---\n" << tmux.Capture();
        EXPECT_TRUE(tmux.CursorVisible());
    }
}

}  // namespace
}  // namespace testsupport
