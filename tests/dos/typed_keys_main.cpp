// TYPEKEYS.EXE, for the DOSBox cases that need keys typed at the keyboard rather than
// read from a file: "TYPEKEYS PROGRAM TAIL" takes up to 15 bytes of its standard input
// (a case's KEYS.TXT; CR, CR LF and lone LF each one Enter) into the BIOS key buffer,
// makes the console standard input, runs PROGRAM with the rest of its own tail and
// ends with the child's exit code. Once the typed keys are taken the child waits at
// the keyboard, where a Ctrl+Break can find it.
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "platform/api/programs.h"
#include "platform/backends/dos/console/redirected_keys.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/portable/text_bytes.h"

namespace {

constexpr uint16_t kStandardInput = 0;
constexpr uint8_t kBiosBufferKeys = 15;
constexpr uint16_t kEnterScanCode = 0x1c;

bool IsBlank(char character) { return static_cast<uint8_t>(character) <= ' '; }

// INT 16h AH=05h: false when the buffer is full.
bool StuffKey(uint8_t character) {
    uint16_t scanCode = character == platform::kKeyEnter ? kEnterScanCode : 0;
    uint16_t result = 0x0500;
    asm volatile("int $0x16" : "+a"(result) : "c"(static_cast<uint16_t>(scanCode << 8 | character)) : "cc");
    return static_cast<uint8_t>(result) == 0;
}

void TypeStandardInput() {
    uint8_t key = 0;
    for (uint8_t typed = 0; typed < kBiosBufferKeys && dos::ReadFileKey(key); ++typed)
        if (!StuffKey(key)) return;
}

// Opens CON and forces it onto handle 0 (AH=46h).
bool ConsoleAsStandardInput() {
    dos::Registers registers;
    registers.ax = 0x3d00;
    if (!dos::CallDosOnName(registers, "CON")) return false;
    uint16_t console = registers.ax;
    registers = dos::Registers{};
    registers.ax = 0x4600;
    registers.bx = console;
    registers.cx = kStandardInput;
    bool forced = dos::CallDos(registers);
    registers = dos::Registers{};
    registers.ax = 0x3e00;
    registers.bx = console;
    (void)dos::CallDos(registers);
    return forced;
}

// The tail after the program's name, from the blank that ends it on.
TextView TailAfterProgram() {
    TextView tail = platform::CommandTail();
    uint8_t index = 0;
    while (index < tail.Length() && IsBlank(tail[index])) ++index;
    while (index < tail.Length() && !IsBlank(tail[index])) ++index;
    return tail.Slice(index);
}

// INT 21h AH=4Dh: the code the child ended with, in AL.
uint8_t ChildExitCode() {
    uint16_t request = 0x4d00;
    asm volatile("int $0x21" : "+a"(request) : : "cc");
    return static_cast<uint8_t>(request);
}

}  // namespace

int main(int, char**) {
    Text255 program = platform::ProgramParameter(1);
    if (program.IsEmpty()) return 1;
    TypeStandardInput();
    if (!ConsoleAsStandardInput()) return 2;
    platform::ExecuteProgram(program, TailAfterProgram());
    return ChildExitCode();
}
