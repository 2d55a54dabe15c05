/*
 * Runs a text file as commands: each line is read, echoed if wanted and handed to the caller's
 * runner, which may lead back to RunBatchFile for a nested file. Failures to open, read or close
 * are reported as messages and their code is cleared through LastIOResult, so that it does not
 * linger for a later command. A failing end-of-file test is different: it ends the program through
 * OrFatal.
 */
#include "launch/batch_level.h"
#include "launch/launch.h"
#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "platform/api/console.h"
#include "platform/api/files.h"
#include "shell/common/ask_yes_no.h"
#include "shell/common/echo_flag.h"
#include "shell/common/prompt.h"

namespace {

// The answer to the read-failure questions.
enum class AfterReadFailure : uint8_t { kRunLineAtOnce, kRunLineThenTestEnd, kStop };

bool AtEndOfBatchFile(platform::FileHandle& file) {
    bool atEnd = false;
    platform::OrFatal(platform::AtEndOfText(file, atEnd));
    return atEnd;
}

// kDriveOrDiskError on a failed close, in the colour the caller set.
void CloseBatchFile(platform::FileHandle& file) {
    if (platform::CloseFile(file).Succeeded()) return;
    (void)platform::LastIOResult();
    WriteMessageLine(message::kDriveOrDiskError);
}

// The unreadable line, then the two questions; the answers are not shown, so what
// follows stays on the line of the last question.
AfterReadFailure AskAfterReadFailure() {
    platform::SetTextColour(platform::kLightRed);
    WriteMessageLine(message::kUnableToReadBatchLine);
    platform::SetTextColour(platform::kLightBlue);
    WriteMessage(message::kTryReadingAgainQuestion);
    if (AskYesNo()) return AfterReadFailure::kRunLineAtOnce;
    WriteMessage(message::kContinueBatchFileQuestion);
    if (AskYesNo()) return AfterReadFailure::kRunLineThenTestEnd;
    return AfterReadFailure::kStop;
}

void EchoBatchLine(const Text255& line) {
    // Slice rather than an index, so an empty line is simply one without "@".
    if (!EchoEnabled || line.View().Slice(0, 1) == TextView("@")) return;
    platform::SetTextColour(platform::kLightGreen);
    ShowPrompt();
    platform::SetTextColour(platform::kGreen);
    platform::WriteText(line);
    platform::EndLine();
}

// The "@" only hides its own line.
void RunBatchLine(Text255& line, CommandRunner runCommandLine) {
    // Only one "@" is taken off: "@ECHO OFF" runs as "ECHO OFF", and "@@X" as "@X".
    if (line.View().Slice(0, 1) == TextView("@")) line = line.View().Slice(1);
    runCommandLine(line);
}

}  // namespace

void RunBatchFile(TextView fileName, CommandRunner runCommandLine) {
    // Constructed before the depth test, so the early return below also restores the echo flag and
    // the depth.
    BatchLevel level;
    platform::FileHandle file;
    // The depth is tested first, so a level that is too deep never opens its file and has nothing
    // to close.
    if (level.IsTooDeep() || platform::OpenTextForReading(file, fileName).Failed()) {
        (void)platform::LastIOResult();
        platform::SetTextColour(platform::kLightRed);
        WriteMessageLine(message::kUnableToOpenFile, fileName);
        return;
    }
    Text255 line;
    bool endTestDue = true;
    // A yes to the first question skips the end test for one turn and goes straight to the next
    // read; a yes to the second leaves the test in place. In both cases the current line still
    // runs first.
    while (!endTestDue || !AtEndOfBatchFile(file)) {
        endTestDue = true;
        // After a failed read, the line holds just the characters read before the failure, and
        // these are what gets run.
        line.Clear();
        if (platform::ReadTextLine(file, line).Failed()) {
            (void)platform::LastIOResult();
            AfterReadFailure answer = AskAfterReadFailure();
            if (answer == AfterReadFailure::kStop) {
                CloseBatchFile(file);
                return;
            }
            endTestDue = answer == AfterReadFailure::kRunLineThenTestEnd;
        }
        EchoBatchLine(line);
        RunBatchLine(line, runCommandLine);
    }
    platform::SetTextColour(platform::kLightRed);
    CloseBatchFile(file);
}
