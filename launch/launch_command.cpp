#include "launch/launch.h"
#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "platform/api/console.h"
#include "platform/api/errors.h"
#include "platform/api/paths.h"
#include "platform/api/programs.h"
#include "shell/common/file_exists.h"

namespace {

enum class RunnableKind : uint8_t { kNone, kProgram, kBatchFile };

// Exact comparison: the command word is upper case, so ".exe" typed is ".EXE" here.
RunnableKind KindOfExtension(TextView extension) {
    if (extension == TextView(".BAT")) return RunnableKind::kBatchFile;
    if (extension == TextView(".EXE") || extension == TextView(".COM") ||
        extension == TextView(".XAP") || extension == TextView(".XTA"))
        return RunnableKind::kProgram;
    return RunnableKind::kNone;
}

void Start(RunnableKind kind, TextView file, TextView argumentTail, CommandRunner runCommandLine) {
    platform::SetTextColour(platform::kLightGrey);
    if (kind == RunnableKind::kBatchFile) {
        RunBatchFile(file, runCommandLine);
        return;
    }
    platform::ExecuteProgram(file, argumentTail);
    // Light grey is in force after a program, whatever it did to the screen.
    platform::SetTextColour(platform::kLightGrey);
}

// kCannotRunFile and kFileNotFound name the file without its directory.
[[gnu::noinline]] void ReportWithFileName(int16_t number, const platform::FileNameParts& parts) {
    ShortText<12> nameAndExtension(parts.name);
    nameAndExtension.Append(parts.extension);
    WriteMessageLine(number, nameAndExtension);
}

void LaunchTypedExtension(TextView commandWord, TextView argumentTail,
                          const platform::FileNameParts& parts, CommandRunner runCommandLine) {
    RunnableKind kind = KindOfExtension(parts.extension);
    bool exists = FileExists(commandWord);
    if (kind != RunnableKind::kNone && exists) {
        Start(kind, commandWord, argumentTail, runCommandLine);
        return;
    }
    ReportWithFileName(exists ? message::kCannotRunFile : message::kFileNotFound, parts);
}

// True when the split kept the word's directory whole: a cut one names another folder.
bool DirectoryKeptWhole(TextView commandWord, const platform::FileNameParts& parts) {
    uint8_t end = 0;
    for (uint8_t i = 0; i < commandWord.Length(); ++i)
        if (commandWord[i] == '\\' || commandWord[i] == ':') end = static_cast<uint8_t>(i + 1);
    return end == parts.directory.Length();
}

// .COM, then .EXE, then .BAT: the first that exists is started, and true returned. The
// other program extensions only run when typed.
bool StartFirstCandidate(const platform::FileNameParts& parts, TextView argumentTail,
                         CommandRunner runCommandLine) {
    constexpr TextView kCandidateExtensions[] = {".COM", ".EXE", ".BAT"};
    // 67 + 8 + 4: the split's parts always fit.
    ShortText<79> candidate;
    for (TextView extension : kCandidateExtensions) {
        candidate = parts.directory;
        candidate.Append(parts.name);
        candidate.Append(extension);
        if (!FileExists(candidate)) continue;
        Start(KindOfExtension(extension), candidate, argumentTail, runCommandLine);
        return true;
    }
    return false;
}

void LaunchWithoutExtension(TextView commandWord, TextView argumentTail,
                            const platform::FileNameParts& parts, CommandRunner runCommandLine) {
    if (DirectoryKeptWhole(commandWord, parts) && StartFirstCandidate(parts, argumentTail, runCommandLine)) return;
    if (FileExists(commandWord)) {
        ReportWithFileName(message::kCannotRunFile, parts);
        return;
    }
    WriteMessageLine(message::kBadCommandOrFileName);
}

}  // namespace

void LaunchCommand(TextView commandWord, TextView argumentTail, CommandRunner runCommandLine) {
    platform::FileNameParts parts = platform::SplitFileName(commandWord);
    platform::SetTextColour(platform::kLightRed);
    if (parts.extension.IsEmpty()) {
        LaunchWithoutExtension(commandWord, argumentTail, parts, runCommandLine);
        return;
    }
    LaunchTypedExtension(commandWord, argumentTail, parts, runCommandLine);
}
