// Text output at the cursor through the BIOS teletype (INT 10h AH=0Eh), which acts on
// carriage return, line feed, backspace and bell, wraps and scrolls.
#include "platform/console.h"

namespace platform {

void WriteCharacter(char character) {
    asm volatile("int $0x10"
                 :
                 : "a"(static_cast<uint16_t>(0x0e00 | static_cast<uint8_t>(character))), "b"(0)
                 : "memory");
}

void WriteText(TextView text) {
    for (uint8_t index = 0; index < text.Length(); ++index) WriteCharacter(text[index]);
}

void EndLine() {
    WriteCharacter('\r');
    WriteCharacter('\n');
}

}  // namespace platform
