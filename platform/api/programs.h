// Running another program and waiting for its end.
#pragma once

#include "core/text_view.h"

namespace platform {

// Starts the program and waits for its end. At most 126 characters of the tail are
// used; the environment is inherited. Nobody reads the outcome.
void ExecuteProgram(TextView path, TextView tail);

}  // namespace platform
