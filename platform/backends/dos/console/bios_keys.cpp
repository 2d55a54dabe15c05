#include "platform/backends/dos/console/bios_keys.h"

#include "platform/backends/dos/files/dos_call.h"

namespace dos {

// AH=01h: the zero flag set when no key waits.
bool BiosKeyWaiting() {
    Registers registers(0x0100);
    CallKeyboardBios(registers);
    return !registers.Zero();
}

uint16_t BiosReadKey() {
    Registers registers;
    CallKeyboardBios(registers);
    return registers.ax;
}

}  // namespace dos
