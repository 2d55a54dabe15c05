#include "shell/run_command_line.h"

#include "catalogue/catalogue.h"
#include "core/text_format.h"
#include "filecmds/file_commands.h"
#include "launch/launch.h"
#include "platform/api/paths.h"
#include "shell/builtins.h"
#include "shell/command_words.h"

namespace {

void ListDirectoryCommand(const CommandWords& words) { ListDirectory(words.Word(1)); }

void CopyCommand(const CommandWords& words) {
    // The whole word must be CON; "CON.TXT" goes to the ordinary copy.
    if (UpperCopy(words.Word(1)).Equals("CON")) {
        CaptureConsole(words.Word(2));
        return;
    }
    CopyOrMove(words.Word(1), words.Word(2), TransferKind::kCopy);
}

void MoveCommand(const CommandWords& words) { CopyOrMove(words.Word(1), words.Word(2), TransferKind::kMove); }

void DeleteCommand(const CommandWords& words) { DeleteFiles(words.Word(1)); }

void LangCommand(const CommandWords& words) { RunLangCommand(words.Word(1)); }

struct Builtin {
    TextView name;
    void (*run)(const CommandWords& words);
};

// Compared from the top; the first equal name wins.
constexpr Builtin kBuiltins[] = {
    {"CLS", ClearScreenCommand},
    {"ECHO", EchoCommand},
    {"ECHO.", EchoEmptyLineCommand},
    {"PAUSE", PauseCommand},
    {"CD", ChangeDirectoryCommand},
    {"CHDIR", ChangeDirectoryCommand},
    {"MKDIR", MakeDirectoryCommand},
    {"RMDIR", RemoveDirectoryCommand},
    {"DIR", ListDirectoryCommand},
    {"VER", VersionCommand},
    {"COPY", CopyCommand},
    {"MOVE", MoveCommand},
    {"DEL", DeleteCommand},
    {"EXIT", ExitCommand},
    {"LANG", LangCommand},
};

// The first character is not tested: "1:" is a drive change that fails.
bool IsDriveChange(TextView commandWord) { return commandWord.Length() == 2 && commandWord[1] == ':'; }

// What the platform keeps of names lasts as long as the line's run, however it ends.
class CommandNames {
public:
    CommandNames() { platform::BeginCommand(); }
    ~CommandNames() { platform::EndCommand(); }
    CommandNames(const CommandNames&) = delete;
    CommandNames& operator=(const CommandNames&) = delete;
};

}  // namespace

void RunCommandLine(const Text255& line) {
    if (line.IsEmpty()) return;
    CommandNames names;
    // Each call owns its words: batch files nest through this function.
    CommandWords words(line);
    Text255 commandWord = UpperCopy(words.Word(0));
    for (const Builtin& builtin : kBuiltins) {
        if (!commandWord.Equals(builtin.name)) continue;
        builtin.run(words);
        return;
    }
    if (IsDriveChange(commandWord)) {
        ChangeDrive(commandWord);
        return;
    }
    LaunchCommand(commandWord, ArgumentTail(words), &RunCommandLine);
}
