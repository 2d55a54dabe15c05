// The interpreter: start-up (banner, configuration file, catalogue report) and the
// main loop until EXIT. Returns the exit code; other ends leave through the platform.
#pragma once

int RunInterpreter();
