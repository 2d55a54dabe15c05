// The interpreter: start-up (banner, configuration file, catalogue report) and the
// main loop until EXIT. Returns the exit code; other ends leave through the platform.
#pragma once

#include <cstdint>

// The interpreter's heap holds the catalogue and the copy buffer; the rest of memory
// stays for the programs it starts.
constexpr uint32_t kInterpreterHeapBytes = 165520;

int RunInterpreter();
