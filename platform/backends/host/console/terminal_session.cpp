// Taking over the process's terminal for the console, handing it to child programs
// and giving it back on every way out.
#include "platform/backends/host/console/terminal_session.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/api/console.h"
#include "platform/backends/host/console/terminal_backend.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/console/terminal_signals.h"
#include "platform/portable/console_constants.h"

namespace host {

namespace {

constexpr char kResetSequence[] = "\x1b[0m\x1b[?25h";

struct TerminalState {
    TerminalBackend* backend = nullptr;  // lives until the process ends
    TerminalSetup setup;
    termios foundMode = {};
    bool haveFoundMode = false;
    volatile sig_atomic_t rawMode = 0;
    // The console has the terminal: not while a child program has it, nor once given
    // back at the end. Read by the signal handlers.
    volatile sig_atomic_t held = 0;
    bool taken = false;  // the terminal is ours and must be given back
};
TerminalState terminal;

bool ColoursWanted() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour == nullptr || noColour[0] == '\0';
}

// Only calls that are safe inside a signal handler.
void EnterRawMode() {
    if (!terminal.haveFoundMode) return;
    termios raw = terminal.foundMode;
    // Ctrl+Z, Ctrl+S, Ctrl+Q and Ctrl+\ arrive as keys; nothing is echoed. Ctrl+C stays
    // the interrupt, so it is seen without reading keys that may be a program's. A
    // carriage return turns into a line feed as in the mode found, so that keys typed
    // ahead for a program read as lines there.
    raw.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON | IEXTEN));
    raw.c_lflag |= ISIG;
    raw.c_cc[VINTR] = 3;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    raw.c_iflag &= static_cast<tcflag_t>(~(IXON | INLCR | IGNCR | ISTRIP | BRKINT));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) terminal.rawMode = 1;
}

// Only calls that are safe inside a signal handler.
void LeaveRawMode() {
    if (!terminal.rawMode) return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &terminal.foundMode);
    terminal.rawMode = 0;
}

void ResetColoursAndCursor() {
    if (!terminal.setup.ansiOutput) return;
    ssize_t ignored = ::write(STDOUT_FILENO, kResetSequence, sizeof kResetSequence - 1);
    (void)ignored;
}

}  // namespace

void StartTerminalConsole(ConsoleSession& console) {
    terminal.setup.ansiOutput = ::isatty(STDOUT_FILENO);
    terminal.setup.keysFromTerminal = ::isatty(STDIN_FILENO);
    terminal.setup.colours = ColoursWanted();
    if (terminal.setup.keysFromTerminal)
        terminal.haveFoundMode = ::tcgetattr(STDIN_FILENO, &terminal.foundMode) == 0;

    uint8_t columns = 0;
    uint8_t rows = 0;
    TerminalSize(columns, rows);
    console.grid.SetListener(nullptr);
    console.grid.Reset(columns, rows, platform::kLightGreyOnBlack);
    terminal.backend = new TerminalBackend(console.grid, terminal.setup);
    EnterRawMode();
    InstallTerminalSignals();
    std::atexit(RestoreTerminal);
    terminal.taken = true;
    terminal.held = 1;

    uint8_t column = 1;
    uint8_t row = 1;
    // Output starts where the cursor is; when that cannot be asked, on the last row.
    if (terminal.setup.ansiOutput && !terminal.backend->QueryCursor(column, row)) {
        column = 1;
        row = rows;
    }
    console.grid.MoveTo(column, row);
    terminal.backend->Attach();
    console.backend = terminal.backend;
}

void GiveTerminalBackAtOnce() {
    if (!terminal.held) return;
    LeaveRawMode();
    ResetColoursAndCursor();
}

bool RetakeTerminalAfterStop() {
    if (!terminal.held) return false;
    EnterRawMode();
    return true;
}

bool ConsoleStarted() { return Console().started; }

void ReleaseTerminalForChild() {
    if (!terminal.taken) return;
    terminal.backend->FinishOutput();
    terminal.held = 0;
    LeaveRawMode();
    ResetColoursAndCursor();
}

void ReclaimTerminalAfterChild() {
    if (!terminal.taken) return;
    terminal.held = 1;
    EnterRawMode();
    if (!terminal.setup.ansiOutput) return;
    // The program may have hidden the cursor or left a colour set.
    ResetColoursAndCursor();
    uint8_t columns = 0;
    uint8_t rows = 0;
    TerminalSize(columns, rows);
    TakeResizeNotice();
    uint8_t column = 1;
    uint8_t row = rows;
    if (!terminal.backend->QueryCursor(column, row)) {
        column = 1;
        row = rows;
    }
    terminal.backend->RestartScreen(columns, rows, column, row);
}

void RestoreTerminal() {
    if (!terminal.taken) return;
    terminal.taken = false;
    ScreenGrid& grid = Console().grid;
    terminal.backend->FinishOutput();
    terminal.held = 0;
    LeaveRawMode();
    ResetColoursAndCursor();
    // The shell's prompt that follows starts on a line of its own.
    if (terminal.setup.ansiOutput && grid.CursorColumn() != 1) {
        ssize_t ignored = ::write(STDOUT_FILENO, "\r\n", 2);
        (void)ignored;
    }
}

}  // namespace host
