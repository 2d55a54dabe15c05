// The replaceable exit, in front of host::EndProcess and host::EndProcessThroughSignal:
// the clean-up has run, and a test's handler takes over from the process's end.
#include "platform/backends/host/program/process_end.h"
#include "platform/backends/host/testing/linker_seams.h"
#include "platform/backends/host/testing/test_hooks.h"

#define TREL_END_PROCESS "_ZN4host10EndProcessEi"
#define TREL_END_PROCESS_THROUGH_SIGNAL "_ZN4host23EndProcessThroughSignalEi"

[[noreturn]] void RealEndProcess(int code) TREL_REAL_VERSION_OF(TREL_END_PROCESS);
[[noreturn]] void EndProcessOrHandOver(int code) TREL_TEST_VERSION_OF(TREL_END_PROCESS);
[[noreturn]] void RealEndProcessThroughSignal(int signalNumber)
    TREL_REAL_VERSION_OF(TREL_END_PROCESS_THROUGH_SIGNAL);
[[noreturn]] void EndProcessThroughSignalOrHandOver(int signalNumber)
    TREL_TEST_VERSION_OF(TREL_END_PROCESS_THROUGH_SIGNAL);

namespace {

host::ExitHandler exitHandler = nullptr;

}  // namespace

namespace host {

void SetExitHandler(ExitHandler handler) { exitHandler = handler; }

}  // namespace host

void EndProcessOrHandOver(int code) {
    if (exitHandler != nullptr) exitHandler(code);
    RealEndProcess(code);
}

void EndProcessThroughSignalOrHandOver(int signalNumber) {
    if (exitHandler != nullptr) exitHandler(128 + signalNumber);
    RealEndProcessThroughSignal(signalNumber);
}
