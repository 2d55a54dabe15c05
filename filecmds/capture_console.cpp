// CaptureConsole: COPY CON. Lines typed on a one-row editor go to a new text file
// until a line holding only Ctrl+Z.
#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "core/short_text.h"
#include "filecmds/file_commands.h"
#include "platform/api/console.h"
#include "platform/api/files.h"
#include "platform/api/program.h"

namespace {

using platform::OrFatal;

// Redrawn from column 1 of the cursor's row after every key, until Enter.
void EditLine(ShortTextBase& line) {
    line.Clear();
    for (;;) {
        platform::MoveCursor(1, platform::CursorRow());
        platform::WriteText(line);
        platform::ClearToEndOfLine();
        uint8_t key = platform::GetKey();
        if (key == platform::kKeyEnter) return;
        if (key == platform::kKeyEscape) {
            line.Clear();
        } else if (key == platform::kKeyBackspace) {
            line.RemoveLast();
        } else {
            // Both codes of an extended key land here; a full line drops the character.
            line.Append(static_cast<char>(key));
        }
    }
}

bool IsEndMarker(TextView line) { return line.Length() == 1 && line[0] == platform::kKeyCtrlZ; }

// The target while lines are taken: whatever way the program ends, the finished lines
// are stored, and a failure to store them ends it as a failed write does.
platform::FileHandle* openTarget = nullptr;

void StoreTakenLines() {
    platform::FileHandle* target = openTarget;
    openTarget = nullptr;
    OrFatal(platform::CloseFile(*target));
}

}  // namespace

void CaptureConsole(TextView targetName) {
    platform::FileHandle target;
    platform::IOResult created = platform::CreateFile(target, targetName);
    (void)platform::LastIOResult();
    if (created.Failed()) {
        WriteColouredMessageLine(platform::kLightRed, message::kUnableToCreateFile);
        return;
    }
    openTarget = &target;
    platform::SetCleanUp(StoreTakenLines);
    WriteColouredMessageLine(platform::kLightBlue, message::kTypeTheText);
    Text255 line;
    for (;;) {
        EditLine(line);
        platform::EndLine();
        // The end marker's own line is not written: the file ends with the last real line.
        if (IsEndMarker(line)) break;
        platform::IOResult written = platform::WriteTextLine(target, line);
        // The lines not stored are lost: the way out has nothing left to store.
        if (written.Failed()) platform::SetCleanUp(nullptr);
        OrFatal(written);
    }
    platform::SetCleanUp(nullptr);
    openTarget = nullptr;
    OrFatal(platform::CloseFile(target));
    WriteColouredMessageLine(platform::kCyan, message::kFileWritten);
}
