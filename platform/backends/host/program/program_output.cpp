// The tools' fixed lines on standard output.
#include "platform/api/program.h"
#include "platform/backends/host/files/standard_streams.h"

namespace platform {

void WriteStandardOutputLine(TextView line) {
    host::WriteStandardOutputText(line.Data(), line.Length(), host::LineEnd::kHostOrConsole);
}

}  // namespace platform
