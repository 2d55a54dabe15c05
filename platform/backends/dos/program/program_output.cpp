// The tools' fixed lines on DOS standard output (handle 1, INT 21h AH=40h), each ended
// with CR LF as DOS programs end their lines.
#include "platform/api/program.h"
#include "platform/backends/dos/files/dos_call.h"

namespace platform {

namespace {

constexpr uint16_t kStandardOutput = 1;

// A refused write is not reported: nobody could be told. No bytes, no call: a write of
// none would cut a file there.
void WriteToStandardOutput(const char* bytes, uint16_t count) {
    if (count == 0) return;
    dos::Registers registers(0x4000);
    registers.bx = kStandardOutput;
    registers.cx = count;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
    (void)dos::CallDos(registers);
}

}  // namespace

void WriteStandardOutputLine(TextView line) {
    WriteToStandardOutput(line.Data(), line.Length());
    WriteToStandardOutput("\r\n", 2);
}

}  // namespace platform
