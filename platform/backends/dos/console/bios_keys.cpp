#include "platform/backends/dos/console/bios_keys.h"

namespace dos {

bool BiosKeyWaiting() {
    uint16_t request = 0x0100;
    uint8_t empty;
    asm volatile("int $0x16\n\tsetz %1" : "+a"(request), "=q"(empty) : : "cc");
    return !empty;
}

uint16_t BiosReadKey() {
    uint16_t key = 0x0000;
    asm volatile("int $0x16" : "+a"(key) : : "cc");
    return key;
}

}  // namespace dos
