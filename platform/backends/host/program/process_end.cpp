/*
 * Ends the process with an exit code or through a signal.
 */
#include "platform/backends/host/program/process_end.h"

#include <csignal>
#include <cstdlib>

namespace host {

void EndProcess(int code) { std::exit(code); }

void EndProcessThroughSignal(int signalNumber) {
    // A handler still installed would catch the raise.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    std::_Exit(128 + signalNumber);
}

}  // namespace host
