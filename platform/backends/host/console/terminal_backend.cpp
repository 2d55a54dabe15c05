#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/api/console.h"
#include "platform/backends/host/console/plain_renderer.h"
#include "platform/backends/host/console/standard_input_peek.h"
#include "platform/backends/host/console/terminal_backend.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/console/terminal_signals.h"
#include "platform/backends/host/program/program_end.h"
#include "platform/portable/console_constants.h"

namespace host {

namespace {

// Output is drawn at most this often while the program keeps writing, so a long
// copy with a percentage costs no more output than a short one.
constexpr auto kFlushInterval = std::chrono::milliseconds(30);
// Plain rows go out once this many bytes wait, so a long run of output stays small.
constexpr size_t kPlainFlushBytes = 16384;
// An Esc with nothing after it for this long is the Esc key.
constexpr int kEscapeWaitMilliseconds = 50;
// A line feed this soon after a carriage return belongs to the same Enter.
constexpr int kLineFeedWaitMilliseconds = 50;
constexpr int kCursorReplyMilliseconds = 200;

// The monotonic clock to the kernel's tick, which is read without asking the time
// source: every output call asks it, and a flush interval is many ticks long.
std::chrono::nanoseconds CoarseNow() {
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// False on timeout or interruption, also by a signal that came just before the wait.
bool WaitForInput(int milliseconds) {
    pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {BreakWakeDescriptor(), POLLIN, 0}};
    if (::poll(waits, waits[1].fd >= 0 ? 2 : 1, milliseconds) <= 0) return false;
    if (waits[0].revents != 0) return true;
    TakeBreakWake();
    return false;
}

// Bytes typed and not read yet on the terminal `descriptor`.
bool KeysWaiting(int descriptor) {
    int count = 0;
    return ::ioctl(descriptor, FIONREAD, &count) == 0 && count > 0;
}

uint8_t ClampToByte(unsigned value, uint8_t fallback) {
    if (value == 0) return fallback;
    return static_cast<uint8_t>(std::min(value, 255u));
}

// "ESC [ row ; column R" inside `bytes`: its position and length, or false.
bool FindCursorReply(const std::vector<uint8_t>& bytes, size_t& start, size_t& length, unsigned& row,
                     unsigned& column) {
    for (start = 0; start + 1 < bytes.size(); ++start) {
        if (bytes[start] != platform::kKeyEscape || bytes[start + 1] != '[') continue;
        unsigned numbers[2] = {0, 0};
        int which = 0;
        size_t index = start + 2;
        for (; index < bytes.size(); ++index) {
            uint8_t byte = bytes[index];
            if (byte >= '0' && byte <= '9') {
                numbers[which] = std::min(numbers[which] * 10 + (byte - '0'), 1000u);
            } else if (byte == ';' && which == 0) {
                which = 1;
            } else {
                break;
            }
        }
        if (index < bytes.size() && bytes[index] == 'R' && which == 1) {
            length = index + 1 - start;
            row = numbers[0];
            column = numbers[1];
            return true;
        }
    }
    return false;
}

// Waits for the reply on `descriptor` and takes it out of `bytes`. Reads one byte at a
// time, so nothing typed after the reply is taken.
bool ReadCursorReply(int descriptor, std::vector<uint8_t>& bytes, uint8_t& column, uint8_t& row) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCursorReplyMilliseconds);
    for (;;) {
        size_t start = 0;
        size_t length = 0;
        unsigned replyRow = 0;
        unsigned replyColumn = 0;
        if (FindCursorReply(bytes, start, length, replyRow, replyColumn)) {
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + length));
            column = ClampToByte(replyColumn, 1);
            row = ClampToByte(replyRow, 1);
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd input = {descriptor, POLLIN, 0};
        if (::poll(&input, 1, static_cast<int>(left.count())) <= 0) continue;
        uint8_t byte = 0;
        if (::read(descriptor, &byte, 1) != 1) return false;
        bytes.push_back(byte);
    }
}

// Standard input is no terminal, but standard output is: ask the terminal itself.
bool QueryCursorThroughControllingTerminal(uint8_t& column, uint8_t& row) {
    int descriptor = ::open("/dev/tty", O_RDWR | O_NOCTTY);
    if (descriptor < 0) return false;
    termios found = {};
    bool answered = false;
    if (::tcgetattr(descriptor, &found) == 0) {
        termios quiet = found;
        quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON));
        quiet.c_cc[VMIN] = 1;
        quiet.c_cc[VTIME] = 0;
        std::vector<uint8_t> bytes;
        answered = !KeysWaiting(descriptor) && ::tcsetattr(descriptor, TCSANOW, &quiet) == 0 &&
                   ::write(descriptor, "\x1b[6n", 4) == 4 && ReadCursorReply(descriptor, bytes, column, row);
        ::tcsetattr(descriptor, TCSANOW, &found);
    }
    ::close(descriptor);
    return answered;
}

}  // namespace

void TerminalSize(uint8_t& columns, uint8_t& rows) {
    columns = platform::kPcScreenColumns;
    rows = platform::kPcScreenRows;
    winsize size = {};
    if (!::isatty(STDOUT_FILENO) || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return;
    columns = ClampToByte(size.ws_col, platform::kPcScreenColumns);
    rows = ClampToByte(size.ws_row, platform::kPcScreenRows);
}

TerminalBackend::TerminalBackend(ScreenGrid& grid, const TerminalSetup& setup)
    : grid_(grid), setup_(setup), lastFlush_(CoarseNow()) {}

void TerminalBackend::Attach() {
    if (setup_.ansiOutput) {
        ansi_ = std::make_unique<AnsiRenderer>(grid_, setup_.colours);
        grid_.SetListener(ansi_.get());
    } else {
        plain_ = std::make_unique<PlainRenderer>(grid_);
        grid_.SetListener(plain_.get());
    }
}

void TerminalBackend::AfterOutput() {
    // Plain rows not yet ended need no flush; nor does their time need reading.
    if (plain_ && plain_->PendingBytes() == 0) return;
    bool plainRowsWaiting = plain_ && plain_->PendingBytes() >= kPlainFlushBytes;
    if (!plainRowsWaiting && CoarseNow() - lastFlush_ < kFlushInterval) return;
    // No key is read here: what is typed meanwhile may be for the next program.
    Flush();
}

void TerminalBackend::Flush() {
    TakeResize();
    // Back from a stop: the terminal shows whatever the shell wrote meanwhile.
    if (TakeRepaintNotice() && ansi_) ansi_->DrawAllAgain();
    if (ansi_) ansi_->Flush(output_);
    if (plain_) plain_->TakeOutput(output_);
    WriteOut(output_);
    output_.clear();
    lastFlush_ = CoarseNow();
}

void TerminalBackend::FinishOutput() {
    if (plain_) plain_->FinishCursorRow();
    Flush();
}

void TerminalBackend::RestartScreen(uint8_t columns, uint8_t rows, uint8_t column, uint8_t row) {
    grid_.SetListener(nullptr);
    grid_.Reset(columns, rows, grid_.Attribute());
    grid_.MoveTo(column, row);
    if (ansi_) {
        ansi_->ForgetScreen();
        grid_.SetListener(ansi_.get());
    }
    if (plain_) grid_.SetListener(plain_.get());
}

void TerminalBackend::TakeResize() {
    if (!TakeResizeNotice() || !ansi_) return;
    uint8_t columns = 0;
    uint8_t rows = 0;
    TerminalSize(columns, rows);
    if (columns == grid_.Columns() && rows == grid_.Rows()) return;
    int shift = ShiftOfResize(rows);
    grid_.Resize(columns, rows, shift);
    ansi_->ScreenResized(shift);
}

int TerminalBackend::ShiftOfResize(uint8_t rows) {
    // A terminal may move its rows as it resizes (pulling back lines it had scrolled
    // away, rewrapping): where its cursor went tells by how much.
    uint8_t lastRow = ansi_->TerminalCursorRow();
    uint8_t column = 0;
    uint8_t row = 0;
    if (lastRow != 0 && QueryCursor(column, row)) return row - lastRow;
    return grid_.ShiftKeepingCursor(rows);
}

void TerminalBackend::WriteOut(const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        // Output left non-blocking by another program waits for room rather than fail.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd room = {STDOUT_FILENO, POLLOUT, 0};
            ::poll(&room, 1, -1);
            continue;
        }
        // A full device or a reader gone away (SIGPIPE is ignored) ends the program.
        if (count < 0) ConsoleWriteFailed();
        if (count <= 0) return;
        written += static_cast<size_t>(count);
    }
}

bool TerminalBackend::ReadKeys(std::deque<uint8_t>& keys, bool wait) {
    return setup_.keysFromTerminal ? ReadTerminalKeys(keys, wait) : ReadPipedKeys(keys, wait);
}

bool TerminalBackend::ReadTerminalKeys(std::deque<uint8_t>& keys, bool wait) {
    for (;;) {
        if (!inputEnded_ && WaitForInput(0) && !ReadAvailableInput()) inputEnded_ = true;
        DecodeInput(keys, inputEnded_);
        if (!keys.empty() || BreakMarked()) return true;
        if (inputEnded_) return false;
        if (!wait) {
            // The rest of a sequence that is already there.
            if (!input_.empty() && WaitForInput(0)) continue;
            return true;
        }
        Flush();
        if (!input_.empty()) {
            // A sequence was cut off: give the rest a moment to arrive.
            if (!WaitForInput(kEscapeWaitMilliseconds) && !BreakMarked()) DecodeInput(keys, true);
            continue;
        }
        if (!WaitForInput(-1)) {
            TakeResize();
            if (BreakMarked()) return true;
        }
    }
}

bool TerminalBackend::ReadPipedKeys(std::deque<uint8_t>& keys, bool wait) {
    // One byte at a time: what the interpreter does not read stays for its children.
    for (;;) {
        if (inputEnded_) return false;
        bool ready = StandardInputIsFile();
        if (!wait && !ready && !WaitForInput(0)) return true;
        // What waits to be shown goes out before a wait; a file's keys never wait, nor
        // do keys already there.
        if (wait && !ready && !WaitForInput(0)) {
            if (BreakMarked()) return true;
            Flush();
            if (!WaitForInput(-1)) {
                if (BreakMarked()) return true;
                continue;
            }
        }
        uint8_t byte = 0;
        ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count < 0 && errno == EINTR) {
            if (BreakMarked()) return true;
            continue;
        }
        if (count <= 0) {
            inputEnded_ = true;
            return false;
        }
        pipedKeys_.Decode(&byte, 1, keys);
        if (byte == platform::kCarriageReturn) TakeLineFeedOfEnter(keys);
        if (!keys.empty()) return true;
    }
}

void TerminalBackend::TakeLineFeedOfEnter(std::deque<uint8_t>& keys) {
    uint8_t next = 0;
    // A byte already there is seen at once; only a pipe or the like is waited for.
    bool seen = PeekStandardInput(next);
    if (!seen && !StandardInputIsFile() && WaitForInput(kLineFeedWaitMilliseconds)) seen = PeekStandardInput(next);
    if (!seen || next != platform::kLineFeed) return;
    if (::read(STDIN_FILENO, &next, 1) == 1) pipedKeys_.Decode(&next, 1, keys);
}

bool TerminalBackend::ReadAvailableInput() {
    // One byte: the interpreter reads no further than the key it takes.
    uint8_t byte = 0;
    ssize_t count = ::read(STDIN_FILENO, &byte, 1);
    if (count < 0) return errno == EINTR || errno == EAGAIN;
    if (count == 0) return false;
    input_.push_back(byte);
    return true;
}

void TerminalBackend::DecodeInput(std::deque<uint8_t>& keys, bool inputPaused) {
    if (input_.empty()) return;
    DecodedInput decoded = terminalKeys_.Decode(input_.data(), input_.size(), inputPaused, keys);
    input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(decoded.consumed));
    if (decoded.breakTyped) MarkBreak();
}

void TerminalBackend::DiscardTypeAhead() {
    input_.clear();
    if (setup_.keysFromTerminal) ::tcflush(STDIN_FILENO, TCIFLUSH);
}

bool TerminalBackend::QueryCursor(uint8_t& column, uint8_t& row) {
    if (!setup_.ansiOutput) return false;
    if (!setup_.keysFromTerminal) return QueryCursorThroughControllingTerminal(column, row);
    // The reply would come after keys typed ahead, which must stay for whoever reads next.
    if (KeysWaiting(STDIN_FILENO)) return false;
    WriteOut("\x1b[6n");
    // Keys typed before the reply stay in the input.
    return ReadCursorReply(STDIN_FILENO, input_, column, row);
}

}  // namespace host
