// TIMER.EXE, the clock of bench/dos_figures.py, read inside DOSBox so that a figure
// does not hold DOSBox's start: "TIMER /START" sets the timer chip's channel 0 to
// count down by one (mode 2, the same 18.2 ticks a second; mode 3 counts by two and
// cannot tell the halves of a tick apart), then "TIMER FILE" writes the line
// "TICKS CLOCKS" into FILE: the BIOS tick count and the 1,193,182 Hz clocks since that
// tick began. The host reads the file's time too: DOSBox writes it at once, so it
// tells the host's own time at that moment.
#include "core/text_format.h"
#include "platform/api/program.h"
#include "tests/dos/caserun/case_files.h"

namespace {

constexpr uint8_t kTimerCommandPort = 0x43;
constexpr uint8_t kTimerChannel0Port = 0x40;
constexpr uint8_t kChannel0LowHighMode2 = 0x34;
constexpr uint8_t kLatchChannel0 = 0x00;

void Out(uint8_t port, uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

uint8_t In(uint8_t port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

// The BIOS tick count at 0040:006Ch.
uint32_t BiosTicks() {
    uint32_t ticks;
    asm volatile("pushw %%es\n\tmovw $0x40, %%ax\n\tmovw %%ax, %%es\n\tmovl %%es:0x6c, %0\n\tpopw %%es"
                 : "=r"(ticks)
                 :
                 : "eax");
    return ticks;
}

uint16_t CountLeft() {
    Out(kTimerCommandPort, kLatchChannel0);
    uint8_t low = In(kTimerChannel0Port);
    uint8_t high = In(kTimerChannel0Port);
    return static_cast<uint16_t>(high << 8 | low);
}

struct TimeStamp {
    uint32_t ticks;
    uint32_t clocks;
};

// Read again when a tick came between the two reads of the count.
TimeStamp Now() {
    for (;;) {
        uint32_t before = BiosTicks();
        uint16_t left = CountLeft();
        if (BiosTicks() != before) continue;
        // A count of 0 stands for 65,536: none of the tick has passed.
        return TimeStamp{before, left == 0 ? 0u : 65536u - left};
    }
}

}  // namespace

int main(int, char**) {
    Text255 file = platform::ProgramParameter(1);
    if (file.View().Equals("/START")) {
        Out(kTimerCommandPort, kChannel0LowHighMode2);
        Out(kTimerChannel0Port, 0);
        Out(kTimerChannel0Port, 0);
        return 0;
    }
    if (file.IsEmpty()) return 1;
    TimeStamp now = Now();
    Text255 line;
    // The count of a day and of a tick both fit a signed 32-bit number.
    line.Append(DecimalText(static_cast<int32_t>(now.ticks)).View());
    line.Append(' ');
    line.Append(DecimalText(static_cast<int32_t>(now.clocks)).View());
    line.Append("\r\n");
    return caserun::WriteWholeFile(file, line.Data(), line.Length()) ? 0 : 2;
}
