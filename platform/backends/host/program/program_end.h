// What the programs offer the console: the ways out that the console's signals and
// failed writes take.
#pragma once

namespace host {

// A request to end from outside (a terminating signal that can be caught), acted on
// where Ctrl+Break is: the clean-up, the files and the terminal as on every way out,
// then the signal takes its ordinary course.
[[noreturn]] void EndThroughSignal(int signalNumber);
// A write of the console's output was refused (a full device, a reader gone away): the
// program ends through FatalIOError 101, reported on standard error. Ignored while the
// program already ends through a signal.
void ConsoleWriteFailed();

}  // namespace host
