// The last step of every way out, once the clean-up has run: the process itself ends.
// Kept apart so that in-process tests can stand in front of it at link time.
#pragma once

namespace host {

[[noreturn]] void EndProcess(int code);
// As the signal's default action ends it; 128 + the signal's number if it does not.
[[noreturn]] void EndProcessThroughSignal(int signalNumber);

}  // namespace host
