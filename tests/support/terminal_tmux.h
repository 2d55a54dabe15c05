// A real terminal for end-to-end tests: a program started in a detached tmux session of
// its own (own server socket, no status line), keys typed with send-keys, and the pane
// read back as text and as cells with their colours mapped to PC colour numbers.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

bool TmuxAvailable();

// One cell of a captured pane: its character as UTF-8 and its colours as PC colour
// numbers (0 to 15 in front, 0 to 7 behind); -1 for the terminal's default colour.
struct PaneCell {
    std::string glyph = " ";
    int foreground = -1;
    int background = -1;
};
using PaneRows = std::vector<std::vector<PaneCell>>;

// Reads the output of `capture-pane -p -e`: text with SGR colour sequences.
PaneRows ParseColouredCapture(const std::string& captured);
// A row's text, trailing blanks removed.
std::string PaneRowText(const std::vector<PaneCell>& row);
// The last row of captured text that holds more than blanks; "" for none.
std::string LastNonEmptyRow(const std::vector<std::string>& rows);

class TmuxSession {
public:
    TmuxSession();
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Starts `command` (run directly, no shell) in `workingDirectory`, on a pane of
    // `columns` x `rows`. The pane stays readable after the program has ended.
    bool Start(const std::vector<std::string>& command, const std::string& workingDirectory,
               int columns, int rows);
    // Typed as they are, with no key names interpreted.
    void Type(const std::string& text);
    void PressEnter();
    // The pane's rows as text; with colours as SGR sequences when `withColours`.
    std::string Capture(bool withColours = false);
    // Polls the captured text until `ready` holds for it; false on timeout.
    bool WaitUntil(const std::function<bool(const std::vector<std::string>& rows)>& ready,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The terminal takes a new size, as when its window is resized.
    void Resize(int columns, int rows);
    // Whether the terminal shows its cursor.
    bool CursorVisible();
    // The program's exit status once the pane is dead, -1 while it runs.
    int ExitStatus();
    // The process the pane started.
    int PanePid();

private:
    std::string Run(const std::vector<std::string>& arguments);

    std::string socket_;
    std::string configuration_;
    bool started_ = false;
};

}  // namespace testsupport
