// What the program's end and EXEC ask of the console once StartConsole has taken over
// the screen and the break vectors. A program that never starts it (the tools, SETUPGO)
// links none of the console, and its fatal line goes to standard output, as on the host.
#pragma once

#include "core/text_view.h"

namespace dos {

struct ConsoleHooks {
    void (*showLine)(TextView line);
    // The cursor shown and the break vectors given back; false when they were not taken.
    bool (*handOver)();
    void (*catchBreak)();
};

// Null until StartConsole.
extern const ConsoleHooks* startedConsole;

}  // namespace dos
