// trelcmdi on a real terminal: a short session typed into tmux, its pane compared with
// the screen grid of the same session run in-process on an identical drive, row text and
// the colour of every character.
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/host/console/cp437.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/terminal_tmux.h"

namespace testsupport {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr char kPrompt[] = "C:\\>";
// Room enough for everything, and a free-space figure the same for both runs.
constexpr char kDriveOptions[] = ",size=8000000";

const std::vector<std::string> kSession = {"ECHO Hello, terminal", "DIR", "COPY BIG.DAT COPY.DAT", "RUN"};

// The same files with the same times, so DIR shows the same rows in both runs.
void FillDrive(const std::string& folder) {
    std::filesystem::copy_file(BinaryDirectory() + "/english.msg", folder + "/english.msg");
    std::ofstream(folder + "/RUN.BAT", std::ios::binary) << "ECHO from the batch file\r\n@VER\r\n";
    std::string big(2000000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    std::ofstream(folder + "/BIG.DAT", std::ios::binary) << big;
    std::tm local{};
    local.tm_year = 99;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_isdst = -1;
    utimbuf times{};
    times.actime = times.modtime = std::mktime(&local);
    for (const char* name : {"english.msg", "RUN.BAT", "BIG.DAT"}) utime((folder + "/" + name).c_str(), &times);
}

std::string GridRowText(uint8_t row) {
    std::string text;
    for (uint8_t column = 1; column <= kColumns; ++column)
        host::AppendUtf8(text, host::Cp437Glyph(host::CellAt(column, row).character));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The typed line stands on a row, and the prompt has come back below it.
bool Answered(const std::vector<std::string>& rows, const std::string& line) {
    bool typed = false;
    for (size_t i = 0; i + 1 < rows.size(); ++i) typed = typed || rows[i] == kPrompt + line;
    return typed && LastNonEmptyRow(rows) == kPrompt;
}

class TerminalSessionTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
        terminalDrive_ = DrivePath('T');
        std::filesystem::create_directories(terminalDrive_);
        FillDrive(DrivePath('C'));
        FillDrive(terminalDrive_);
    }

    // The session in-process; the grid holds its screen afterwards.
    void RunReference() {
        std::string error;
        host::ResetDosState();
        ASSERT_TRUE(host::ConfigureDrives("C=" + DrivePath('C') + kDriveOptions, DrivePath('C'), error)) << error;
        std::string keys;
        for (const std::string& line : kSession) keys += line + "\r";
        ASSERT_EQ(RunInterpreterWithKeys(keys), 0);
    }

    std::string terminalDrive_;
};

TEST_F(TerminalSessionTest, ThePaneShowsWhatTheGridHolds) {
    TmuxSession tmux;
    ASSERT_TRUE(tmux.Start({"env", "-u", "NO_COLOR", "TREL_DRIVES=C=" + terminalDrive_ + kDriveOptions,
                            BinaryDirectory() + "/trelcmdi"},
                           terminalDrive_, kColumns, kRows));
    ASSERT_TRUE(tmux.WaitUntil([](const std::vector<std::string>& rows) { return LastNonEmptyRow(rows) == kPrompt; }))
        << tmux.Capture();
    for (const std::string& line : kSession) {
        tmux.Type(line);
        tmux.PressEnter();
        ASSERT_TRUE(tmux.WaitUntil([&](const std::vector<std::string>& rows) { return Answered(rows, line); }))
            << line << "\n" << tmux.Capture();
    }
    PaneRows pane = ParseColouredCapture(tmux.Capture(true));

    RunReference();
    pane.resize(kRows);
    std::string colourMismatches;
    for (uint8_t row = 1; row <= kRows; ++row) {
        const std::vector<PaneCell>& cells = pane[row - 1];
        EXPECT_EQ(PaneRowText(cells), GridRowText(row)) << "row " << int(row);
        for (uint8_t column = 1; column <= kColumns; ++column) {
            host::Cell cell = host::CellAt(column, row);
            if (cell.character == ' ' || cell.character == 0 || column > cells.size()) continue;
            const PaneCell& shown = cells[column - 1];
            if (shown.foreground == (cell.attribute & 15) && shown.background == cell.attribute >> 4) continue;
            colourMismatches += "row " + std::to_string(row) + " column " + std::to_string(column) + ": " +
                                std::to_string(shown.foreground) + "/" + std::to_string(shown.background) +
                                " instead of " + std::to_string(cell.attribute & 15) + "/" +
                                std::to_string(cell.attribute >> 4) + "\n";
        }
    }
    EXPECT_EQ(colourMismatches, "");
    // The copy happened on the terminal's drive too.
    EXPECT_EQ(std::filesystem::file_size(terminalDrive_ + "/COPY.DAT"), 2000000u);

    tmux.Type("EXIT");
    tmux.PressEnter();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tmux.ExitStatus() < 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(tmux.ExitStatus(), 0);
}

}  // namespace
}  // namespace testsupport
