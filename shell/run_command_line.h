// RunCommandLine: splits one line, matches word 0 against the built-ins in their fixed
// order, and runs the built-in, the drive change or the launch.
#pragma once

#include "core/short_text.h"

void RunCommandLine(const Text255& line);
