#include "platform/api/console.h"
#include "shell/builtins.h"

// Only an empty line: the main loop itself decides whether the interpreter ends.
void ExitCommand(const CommandWords&) { platform::EndLine(); }
