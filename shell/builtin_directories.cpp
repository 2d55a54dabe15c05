#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "shell/builtins.h"

namespace {

// The failure code is consumed here, so that nobody later reads it as their own.
bool Failed(platform::IOResult result) {
    if (result.Succeeded()) return false;
    (void)platform::LastIOResult();
    return true;
}

}  // namespace

void ChangeDirectoryCommand(const CommandWords& words) {
    platform::SetTextColour(platform::kLightRed);
    if (Failed(platform::ChangeDirectory(words.Word(1)))) WriteMessageLine(message::kInvalidDirectory, TextView());
}

void MakeDirectoryCommand(const CommandWords& words) {
    if (!Failed(platform::MakeDirectory(words.Word(1)))) return;
    platform::SetTextColour(platform::kLightRed);
    WriteMessageLine(message::kUnableToCreateDirectory, words.Word(1));
}

void RemoveDirectoryCommand(const CommandWords& words) {
    platform::SetTextColour(platform::kLightRed);
    if (Failed(platform::RemoveDirectory(words.Word(1))))
        WriteMessageLine(message::kUnableToRemoveDirectory, words.Word(1));
}

void ChangeDrive(TextView commandWord) {
    platform::SetTextColour(platform::kLightRed);
    // "X:" alone selects the drive and keeps that drive's current directory.
    if (Failed(platform::ChangeDirectory(commandWord))) WriteMessageLine(message::kInvalidDrive, commandWord);
}
