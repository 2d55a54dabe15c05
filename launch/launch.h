// Programs and batch files: a command word that is no built-in is resolved to a
// program or batch file and started, or reported. Batch lines run through the
// caller's command runner, so batch files nest without this library knowing the shell.
#pragma once

#include "core/short_text.h"

using CommandRunner = void (*)(const Text255& line);

// Batch files nest at most this deep; a deeper one is treated as one that cannot be
// opened.
constexpr uint8_t kMaximumBatchDepth = 16;

// `commandWord` upper-cased, `argumentTail` as typed.
void LaunchCommand(TextView commandWord, TextView argumentTail, CommandRunner runCommandLine);
// `fileName` upper-cased, as the launch found it.
void RunBatchFile(TextView fileName, CommandRunner runCommandLine);
