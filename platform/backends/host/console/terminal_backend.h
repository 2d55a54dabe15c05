// The console on the process's own terminal or pipes: draws the grid to standard
// output (ANSI or plain rows) and reads keys from standard input.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/host/console/ansi_renderer.h"
#include "platform/backends/host/console/key_decoder.h"
#include "platform/backends/host/console/plain_renderer.h"
#include "platform/backends/host/console/session.h"

namespace host {

struct TerminalSetup {
    bool ansiOutput = false;       // standard output is a terminal
    bool colours = true;           // NO_COLOR is not set
    bool keysFromTerminal = false; // standard input is a terminal in raw mode
};

class TerminalBackend final : public ConsoleBackend {
public:
    TerminalBackend(ScreenGrid& grid, const TerminalSetup& setup);

    void AfterOutput() override;
    void Flush() override;
    bool ReadKeys(std::deque<uint8_t>& keys, bool wait) override;
    void DiscardTypeAhead() override;

    // Starts following the grid; what the terminal shows is taken as unknown.
    void Attach();
    // The grid is drawn and the output handed over: before a child program, at the end.
    void FinishOutput();
    // The terminal changed size or was used by a child: the grid is blank, the
    // cursor at `column`, `row`.
    void RestartScreen(uint8_t columns, uint8_t rows, uint8_t column, uint8_t row);
    // Where the terminal's cursor is, asked with ESC [ 6 n; not asked (false) while
    // keys wait, and keys typed meanwhile are kept.
    bool QueryCursor(uint8_t& column, uint8_t& row);

private:
    void WriteOut(const std::string& bytes);
    void TakeResize();
    // How far the terminal moved its rows down (negative: up) in a resize to `rows`.
    int ShiftOfResize(uint8_t rows);
    bool ReadTerminalKeys(std::deque<uint8_t>& keys, bool wait);
    bool ReadPipedKeys(std::deque<uint8_t>& keys, bool wait);
    // Appends the next byte of standard input; false at its end.
    bool ReadAvailableInput();
    // CR LF piped is one Enter: a line feed right after the carriage return is taken
    // too, so a program started by the line does not read it as an empty line.
    void TakeLineFeedOfEnter(std::deque<uint8_t>& keys);
    void DecodeInput(std::deque<uint8_t>& keys, bool inputPaused);

    ScreenGrid& grid_;
    TerminalSetup setup_;
    std::unique_ptr<AnsiRenderer> ansi_;
    std::unique_ptr<PlainRenderer> plain_;
    std::string output_;
    std::chrono::nanoseconds lastFlush_;  // CLOCK_MONOTONIC_COARSE
    std::vector<uint8_t> input_;
    TerminalKeyDecoder terminalKeys_;
    PipedKeyDecoder pipedKeys_;
    bool inputEnded_ = false;
};

// The terminal's size; 80 x 25 when standard output is no terminal.
void TerminalSize(uint8_t& columns, uint8_t& rows);

}  // namespace host
