// A DOS program that raises Ctrl+Break itself: INT 1Bh, or INT 23h (DOS's Ctrl+C) when
// it is given a command tail. The next console call must show "^C" and end it with 255;
// it ends with 1 when the break went unnoticed, with 2 when a vector of an earlier run
// was left pointing at it.
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/backends/dos/console/break_vectors.h"

extern "C" uint16_t trelPspSegment;

namespace {

// The tail's length is the byte at offset 80h of the PSP.
bool AsksForControlC() {
    uint8_t tailLength;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:0x80, %0" : "=q"(tailLength) : "r"(trelPspSegment));
    return tailLength != 0;
}

}  // namespace

int main(int, char**) {
    if (dos::BreakVectorsLeadHere()) platform::ExitProgram(2);
    platform::StartConsole();
    if (AsksForControlC())
        asm volatile("int $0x23" : : : "memory");
    else
        asm volatile("int $0x1b" : : : "memory");
    platform::WriteText("break missed");
    platform::ExitProgram(1);
}
