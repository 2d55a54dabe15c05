// Runs the built trelcmdi on a pseudo terminal of its own (80 x 25), answers its cursor
// questions as a terminal does, types keys or sends signals step by step, and reads the
// terminal's mode with stty before and after.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

struct PtyStep {
    std::string waitFor;  // text the screen output must show (escape sequences left out)
    std::string keys;     // then typed on the terminal
    int signal = 0;       // or this signal sent to the program
};

struct PtyRun {
    std::string modeBefore;  // stty -g of the terminal before the start
    std::string modeAfter;   // and once the program has ended
    std::string modeInUse;   // while the first step's text was on the screen
    std::string output;      // everything the program wrote to the terminal
    int exitCode = -1;       // -1 when it ended through a signal or did not end
    int endingSignal = 0;
    bool timedOut = false;
    std::string missing;  // the wait that was never satisfied
};

struct PtyOptions {
    std::string drives;            // TREL_DRIVES
    std::string workingDirectory;  // a host folder inside drive C
    // When set, standard input is a pipe holding these keys, closed after them; only
    // standard output and standard error are the terminal.
    bool keysFromPipe = false;
    std::string pipedKeys;
    // When not 0, the program may write files of at most this many bytes (ulimit -f).
    long fileSizeLimit = 0;
};

PtyRun RunOnPty(const PtyOptions& options, const std::vector<PtyStep>& steps);

// `bytes` without ANSI control sequences.
std::string WithoutEscapes(const std::string& bytes);

// A drive C on a fresh folder under /tmp holding the built english.msg, and runs of
// the program on a pseudo terminal that start there.
class PtyDriveTest : public ::testing::Test {
protected:
    static constexpr char kPrompt[] = "C:\\>";

    void SetUp() override;
    void TearDown() override;
    PtyRun Run(const std::vector<PtyStep>& steps) const;

    std::string drive_;
};

}  // namespace testsupport
