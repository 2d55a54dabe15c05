// A DOS program that checks what the console does on DOS alone: keys stuffed into the
// BIOS (or read from standard input redirected from a file) with the second code of an
// extended key, the screen's cursor set once keys are asked for, and the colour taken
// at the start without the blink bit. It ends with 0
// when all hold, or with the number of the first check that failed.
#include "platform/api/console.h"
#include "platform/api/program.h"

namespace {

// INT 16h AH=05h: the key (scan code high, character low) as if typed.
void StuffKey(uint16_t key) {
    asm volatile("int $0x16" : : "a"(static_cast<uint16_t>(0x0500)), "c"(key) : "cc");
}

// A plain key, then F1 (character 0, scan code 3Bh) as the two codes of an extended key.
bool KeysComeThrough() {
    StuffKey(0x1e61);
    StuffKey(0x3b00);
    if (!platform::KeyWaiting() || platform::GetKey() != 'a') return false;
    if (platform::GetKey() != platform::kKeyExtended || !platform::KeyWaiting()) return false;
    return platform::GetKey() == 0x3b && !platform::KeyWaiting();
}

// The cursor on the screen: the cell the CRTC's cursor location registers (0Eh, 0Fh)
// hold, which the console sets only before keys are read.
uint16_t ScreenCursorCell() {
    uint16_t cell = 0;
    for (uint8_t index = 0x0e; index <= 0x0f; ++index) {
        uint8_t value;
        asm volatile("outb %%al, %%dx" : : "a"(index), "d"(uint16_t{0x3d4}));
        asm volatile("inb %%dx, %%al" : "=a"(value) : "d"(uint16_t{0x3d5}));
        cell = static_cast<uint16_t>(cell << 8 | value);
    }
    return cell;
}

// The far word at `segment`:`offset`, read or written through FS.
uint16_t ReadFarWord(uint16_t segment, uint16_t offset) {
    uint16_t word;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%w2), %w0" : "=r"(word) : "r"(segment), "b"(offset) : "memory");
    return word;
}

void WriteFarWord(uint16_t segment, uint16_t offset, uint16_t word) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%w2)" : : "r"(segment), "r"(word), "b"(offset) : "memory");
}

constexpr uint16_t kTextSegment = 0xb800;

// The cell under the BIOS's cursor (0040:0050 holds its column, then its row).
uint16_t CursorCellOffset() {
    uint16_t place = ReadFarWord(0x40, 0x50);
    return static_cast<uint16_t>(((place >> 8) * 80 + (place & 0xff)) * 2);
}

// Yellow on blue with the blink bit under the cursor at the start: the console takes
// yellow on blue, so what it writes does not blink.
bool StartColourDropsBlink() {
    uint16_t offset = CursorCellOffset();
    WriteFarWord(kTextSegment, offset, 0x9e00 | 'b');
    platform::StartConsole();
    platform::WriteCharacter('x');
    return ReadFarWord(kTextSegment, offset) == (0x1e00 | 'x');
}

// The cells, colours, wrapping and scrolling are the contract suite's; what stays here
// is DOS's own: keys from the BIOS or a file, and the screen's cursor.
uint8_t FirstFailedCheck() {
    if (!StartColourDropsBlink()) return 13;
    platform::ClearScreen();
    if (!KeysComeThrough()) return 11;
    platform::MoveCursor(10, 5);
    platform::WriteText("ab");
    (void)platform::KeyWaiting();
    if (ScreenCursorCell() != 4 * 80 + 11) return 12;
    return 0;
}

}  // namespace

int main(int, char**) {
    uint8_t failed = FirstFailedCheck();
    platform::SetBackgroundColour(platform::kBlack);
    platform::SetTextColour(platform::kLightGrey);
    platform::ClearScreen();
    platform::ExitProgram(failed);
}
