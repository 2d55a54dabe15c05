// Running another program and waiting for its end.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace platform {

// The most characters of a command tail a program is given.
constexpr uint8_t kLongestProgramTail = 126;

// Starts the program and waits for its end. At most kLongestProgramTail characters of
// the tail are used; the environment is inherited. Nobody reads the outcome.
void ExecuteProgram(TextView path, TextView tail);

}  // namespace platform
