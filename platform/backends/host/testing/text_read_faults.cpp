// Injected read faults, in front of platform::ReadTextLine: the failing read still
// takes its line, then reports the fault.
#include "platform/backends/host/testing/text_read_faults.h"

#include "platform/api/files.h"
#include "platform/portable/io_results.h"
#include "platform/backends/host/testing/linker_seams.h"
#include "platform/backends/host/testing/test_hooks.h"

#define TREL_READ_TEXT_LINE "_ZN8platform12ReadTextLineERNS_10FileHandleER13ShortTextBase"

platform::IOResult RealReadTextLine(platform::FileHandle& file, ShortTextBase& line)
    TREL_REAL_VERSION_OF(TREL_READ_TEXT_LINE);
platform::IOResult ReadTextLineWithFaults(platform::FileHandle& file, ShortTextBase& line)
    TREL_TEST_VERSION_OF(TREL_READ_TEXT_LINE);

namespace {

struct InjectedFault {
    uint16_t successesBefore = 0;
    uint16_t code = 0;
    uint16_t failuresLeft = 0;
} fault;

}  // namespace

namespace host {

void InjectTextReadFault(uint16_t successfulReads, uint16_t code, uint16_t failures) {
    fault.successesBefore = successfulReads;
    fault.code = code;
    fault.failuresLeft = failures;
}

void ForgetTextReadFault() { fault = InjectedFault{}; }

}  // namespace host

platform::IOResult ReadTextLineWithFaults(platform::FileHandle& file, ShortTextBase& line) {
    bool injected = fault.failuresLeft > 0 && fault.successesBefore == 0;
    platform::IOResult read = RealReadTextLine(file, line);
    // A handle that is not open fails as ever and leaves the fault for a later read.
    if (read.code == platform::kFileNotOpen) return read;
    if (injected) {
        --fault.failuresLeft;
        return platform::RecordIOResult(fault.code);
    }
    if (read.Succeeded() && fault.failuresLeft > 0) --fault.successesBefore;
    return read;
}
