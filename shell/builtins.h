// The simple built-in commands the dispatcher runs: each takes the words of its line
// and leaves the colour it set in force.
#pragma once

#include "core/text_view.h"
#include "shell/command_words.h"

void ClearScreenCommand(const CommandWords& words);
void EchoCommand(const CommandWords& words);
void EchoEmptyLineCommand(const CommandWords& words);
void PauseCommand(const CommandWords& words);
void ChangeDirectoryCommand(const CommandWords& words);
void MakeDirectoryCommand(const CommandWords& words);
void RemoveDirectoryCommand(const CommandWords& words);
void VersionCommand(const CommandWords& words);
void ExitCommand(const CommandWords& words);

// A command word of two characters ending in ":", already upper-cased.
void ChangeDrive(TextView commandWord);
