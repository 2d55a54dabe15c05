// Standard input taken byte by byte with INT 21h AH=3Fh and never further than the key
// given, so that a program started later reads the rest. Ctrl+Z and every other byte
// come through as data, as on the host.
#include "platform/backends/dos/console/redirected_keys.h"

#include "platform/api/console.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/portable/console_constants.h"

namespace dos {
namespace {

constexpr uint16_t kStandardInput = 0;

// Device information of IOCTL AX=4400h.
constexpr uint16_t kIsDevice = 0x80;
constexpr uint16_t kIsNulDevice = 0x04;

bool sourceKnown = false;
KeySource source = KeySource::kBios;

KeySource AskSource() {
    Registers registers(0x4400);
    registers.bx = kStandardInput;
    if (!CallDos(registers)) return KeySource::kBios;
    if ((registers.dx & kIsDevice) == 0) return KeySource::kFile;
    // The NUL device gives endless zero bytes; any other device is left to the BIOS.
    return (registers.dx & kIsNulDevice) != 0 ? KeySource::kEmpty : KeySource::kBios;
}

bool ReadByte(uint8_t& byte) {
    Registers registers(0x3f00);
    registers.bx = kStandardInput;
    registers.cx = 1;
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&byte));
    return CallDos(registers) && registers.ax == 1;
}

// Moves the file one byte back (AX=4201h, CX:DX = -1).
void GiveByteBack() {
    Registers registers(0x4201);
    registers.bx = kStandardInput;
    registers.cx = 0xffff;
    registers.dx = 0xffff;
    (void)CallDos(registers);
}

// The line feed of a CR LF belongs to the CR's Enter; any other byte stays unread.
void SkipLineFeedAfterEnter() {
    uint8_t next = 0;
    if (ReadByte(next) && next != platform::kLineFeed) GiveByteBack();
}

}  // namespace

KeySource StandardInputKeySource() {
    if (!sourceKnown) {
        source = AskSource();
        sourceKnown = true;
    }
    return source;
}

bool ReadFileKey(uint8_t& key) {
    if (!ReadByte(key)) return false;
    if (key == platform::kLineFeed) key = platform::kKeyEnter;
    else if (key == platform::kKeyEnter) SkipLineFeedAfterEnter();
    return true;
}

bool FileKeyWaiting() {
    Registers registers(0x4406);
    registers.bx = kStandardInput;
    return CallDos(registers) && static_cast<uint8_t>(registers.ax) != 0;
}

}  // namespace dos
