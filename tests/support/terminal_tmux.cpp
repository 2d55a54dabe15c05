/*
 * Drives a program in a tmux session by running tmux commands through the host shell.
 * TmuxSession::Run builds each command line with the session's own socket and configuration file,
 * and the other methods are thin layers over it that read tmux's printed answer. Start has to come
 * before typing or capturing, and WaitUntil is how a test waits for the screen to catch up with
 * its keys. Captures taken with colours go through ParseColouredCapture, which turns SGR sequences
 * into cells.
 */
#include "tests/support/terminal_tmux.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "tests/support/shell_command.h"

namespace testsupport {

namespace {

constexpr char kSessionName[] = "trel";
// ANSI colour numbers to PC colour numbers (ANSI blue is PC 1, ANSI red PC 4, ...).
constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A single quote cannot stand inside single quotes, so it closes the string, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Empty lines are kept, so an index is still a row number: "a\n\nb\n" gives "a", "" and "b". The
// last line end does not add a row.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The length follows from the lead byte: 0xe2 starts a character of three bytes.
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

// The colour numbers of one SGR sequence, "38;5;n" and "48;5;n" included.
void ApplySgr(const std::string& parameters, PaneCell& pen) {
    std::vector<int> numbers;
    int value = 0;
    bool any = false;
    // The added ";" flushes the last number. An empty parameter counts as 0, so a bare "\x1b[m"
    // resets the colours.
    for (char c : parameters + ";") {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        } else {
            numbers.push_back(any ? value : 0);
            value = 0;
            any = false;
        }
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        int n = numbers[i];
        if (n == 0) {
            pen.foreground = pen.background = -1;
        } else if (n >= 30 && n <= 37) {
            pen.foreground = kPcOfAnsi[n - 30];
        } else if (n >= 90 && n <= 97) {
            pen.foreground = kPcOfAnsi[n - 90] + 8;
        } else if (n == 39) {
            pen.foreground = -1;
        } else if (n >= 40 && n <= 47) {
            pen.background = kPcOfAnsi[n - 40];
        } else if (n >= 100 && n <= 107) {
            pen.background = kPcOfAnsi[n - 100] + 8;
        } else if (n == 49) {
            pen.background = -1;
        } else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
            // "38;5;12" gives kPcOfAnsi[4] + 8, which is 9. Numbers from 16 up have no PC
            // counterpart here and become -1, like the default colour.
            int colour = numbers[i + 2];
            int pc = colour < 8 ? kPcOfAnsi[colour] : colour < 16 ? kPcOfAnsi[colour - 8] + 8 : -1;
            (n == 38 ? pen.foreground : pen.background) = pc;
            // Skips the 5 and the colour number, which would otherwise be read as codes: the 31 in
            // "48;5;31" would set a red foreground.
            i += 2;
        }
    }
}

}  // namespace

bool TmuxAvailable() { return system("command -v tmux > /dev/null 2>&1") == 0; }

PaneRows ParseColouredCapture(const std::string& captured) {
    PaneRows rows;
    // Declared outside the loop over the lines, so colours set on one line still hold on the next
    // until a sequence changes them.
    PaneCell pen;
    for (const std::string& line : SplitLines(captured)) {
        std::vector<PaneCell> row;
        for (size_t i = 0; i < line.size();) {
            if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
                size_t end = i + 2;
                while (end < line.size() && (line[end] < 0x40 || line[end] > 0x7e)) ++end;
                // Sequences with another final byte are passed over without touching the pen.
                if (end < line.size() && line[end] == 'm') ApplySgr(line.substr(i + 2, end - i - 2), pen);
                i = end + 1;
                continue;
            }
            PaneCell cell = pen;
            size_t length = Utf8Length(static_cast<unsigned char>(line[i]));
            cell.glyph = line.substr(i, length);
            row.push_back(cell);
            i += length;
        }
        rows.push_back(row);
    }
    return rows;
}

std::string PaneRowText(const std::vector<PaneCell>& row) {
    std::string text;
    for (const PaneCell& cell : row) text += cell.glyph;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string LastNonEmptyRow(const std::vector<std::string>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->find_first_not_of(' ') != std::string::npos) return *row;
    return "";
}

TmuxSession::TmuxSession() {
    static int sessions = 0;
    // The process id keeps test processes running side by side apart, the counter the sessions
    // within one process.
    std::string unique = std::to_string(getpid()) + "-" + std::to_string(++sessions);
    socket_ = "trel-test-" + unique;
    configuration_ = "/tmp/trel-tmux-" + unique + ".conf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // tmux reads it. With remain-on-exit the pane outlives its program, which ExitStatus relies
    // on.
    std::ofstream(configuration_) << "set -g status off\nset -g remain-on-exit on\n";
}

TmuxSession::~TmuxSession() {
    if (started_) Run({"kill-server"});
    unlink(configuration_.c_str());
}

std::string TmuxSession::Run(const std::vector<std::string>& arguments) {
    // Unsetting TMUX keeps a tmux session the tests themselves run in out of play.
    std::string command = "env -u TMUX tmux -L " + Quoted(socket_) + " -f " + Quoted(configuration_);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    // Error messages are dropped, so a failed command shows as empty output: comparisons with it
    // fail and numbers read as 0.
    return RunShellCommand(command + " 2>/dev/null");
}

bool TmuxSession::Start(const std::vector<std::string>& command, const std::string& workingDirectory,
                        int columns, int rows) {
    std::vector<std::string> arguments = {"new-session", "-d", "-s", kSessionName, "-x", std::to_string(columns),
                                          "-y", std::to_string(rows), "-c", workingDirectory, "--"};
    // The "--" before the command keeps tmux from taking the command's options as its own.
    arguments.insert(arguments.end(), command.begin(), command.end());
    Run(arguments);
    // Set whatever the outcome, so the destructor also stops a server whose session came up with
    // the wrong size.
    started_ = true;
    // Reading the size back proves both that the session exists and that it has the size asked
    // for, such as "80x25\n".
    return Run({"display-message", "-p", "-t", kSessionName, "#{pane_width}x#{pane_height}"}) ==
           std::to_string(columns) + "x" + std::to_string(rows) + "\n";
}

// With -l the text "Enter" is typed as five letters, and "--" allows text that begins with a dash.
void TmuxSession::Type(const std::string& text) { Run({"send-keys", "-t", kSessionName, "-l", "--", text}); }

void TmuxSession::PressEnter() { Run({"send-keys", "-t", kSessionName, "Enter"}); }

std::string TmuxSession::Capture(bool withColours) {
    std::vector<std::string> arguments = {"capture-pane", "-p", "-t", kSessionName};
    if (withColours) arguments.push_back("-e");
    return Run(arguments);
}

bool TmuxSession::WaitUntil(const std::function<bool(const std::vector<std::string>& rows)>& ready,
                            std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Checked before the deadline, so the condition is tested at least once even with a
        // timeout of zero.
        if (ready(SplitLines(Capture()))) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TmuxSession::Resize(int columns, int rows) {
    Run({"resize-window", "-t", kSessionName, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

bool TmuxSession::CursorVisible() {
    return Run({"display-message", "-p", "-t", kSessionName, "#{cursor_flag}"}) == "1\n";
}

int TmuxSession::ExitStatus() {
    std::string state = Run({"display-message", "-p", "-t", kSessionName, "#{pane_dead} #{pane_dead_status}"});
    // A prefix test: "1 3\n" is a dead pane with status 3, while a live pane starts with "0" and
    // gives -1.
    if (state.rfind("1 ", 0) != 0) return -1;
    return std::atoi(state.c_str() + 2);
}

int TmuxSession::PanePid() {
    return std::atoi(Run({"display-message", "-p", "-t", kSessionName, "#{pane_pid}"}).c_str());
}

}  // namespace testsupport
