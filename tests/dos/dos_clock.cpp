#include "tests/dos/dos_clock.h"

namespace dos_clock {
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

}  // namespace

void CountByOne() {
    Out(kTimerCommandPort, kChannel0LowHighMode2);
    Out(kTimerChannel0Port, 0);
    Out(kTimerChannel0Port, 0);
}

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

uint32_t ClocksBetween(TimeStamp start, TimeStamp end) {
    return (end.ticks - start.ticks) * 65536u + end.clocks - start.clocks;
}

}  // namespace dos_clock
