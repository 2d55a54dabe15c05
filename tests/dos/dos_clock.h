// DOSBox's clock as a DOS program reads it: the BIOS tick count and the timer chip's
// count within the tick, for TIMER.EXE and the step probe of bench/.
#pragma once

#include <cstdint>

namespace dos_clock {

constexpr uint32_t kClocksPerSecond = 1193182;

struct TimeStamp {
    uint32_t ticks;
    uint32_t clocks;  // of the 65,536 a tick holds
};

// The timer chip's channel 0 set to count down by one (mode 2, the same 18.2 ticks a
// second; mode 3 counts by two and cannot tell the halves of a tick apart).
void CountByOne();
TimeStamp Now();
// Timer clocks from `start` to `end`.
uint32_t ClocksBetween(TimeStamp start, TimeStamp end);

}  // namespace dos_clock
