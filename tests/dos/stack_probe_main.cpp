// The interpreter with its stack painted: runs as TRELCMDI.EXE does and, when EXIT ends
// it, writes the stack's size and the most of it ever used to STACK.TXT, so that the
// worst case (batch files nested as deep as they go, a COPY innermost) can be measured.
#include <cstdint>

#include "platform/api/files.h"
#include "platform/api/heap.h"
#include "platform/api/program.h"
#include "shell/interpreter.h"

extern "C" char __bss_end[];
extern "C" char __stack_top[];

namespace {

constexpr uint8_t kPaint = 0x5a;
// Bytes below the stack pointer left alone while painting: the painting call's own.
constexpr uint16_t kPaintMargin = 64;

uint16_t StackPointer() {
    uint32_t pointer;
    asm volatile("movl %%esp, %0" : "=r"(pointer));
    return static_cast<uint16_t>(pointer);
}

void PaintStack() {
    volatile uint8_t* bottom = reinterpret_cast<volatile uint8_t*>(__bss_end);
    volatile uint8_t* below = reinterpret_cast<volatile uint8_t*>(StackPointer() - kPaintMargin);
    for (volatile uint8_t* byte = bottom; byte < below; ++byte) *byte = kPaint;
}

// Bytes from the top that were ever used: the paint ends where the deepest call reached.
uint16_t StackUsed() {
    const volatile uint8_t* byte = reinterpret_cast<const volatile uint8_t*>(__bss_end);
    const volatile uint8_t* top = reinterpret_cast<const volatile uint8_t*>(__stack_top);
    while (byte < top && *byte == kPaint) ++byte;
    return static_cast<uint16_t>(top - byte);
}

// "name N" and CR LF into `out`; returns the position after it.
char* PutFigure(char* out, const char* name, uint16_t figure) {
    while (*name) *out++ = *name++;
    *out++ = ' ';
    char digits[6];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + figure % 10);
        figure /= 10;
    } while (figure != 0);
    while (count > 0) *out++ = digits[--count];
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

void WriteReport() {
    char report[40];
    char* end = PutFigure(report, "size", static_cast<uint16_t>(__stack_top - __bss_end));
    end = PutFigure(end, "used", StackUsed());
    platform::FileHandle file;
    if (!platform::CreateFile(file, "C:\\STACK.TXT").Succeeded()) return;
    (void)platform::WriteBlock(file, report, static_cast<uint16_t>(end - report));
    (void)platform::CloseFile(file);
}

}  // namespace

// As the interpreter's own main, with its heap's size.
int main(int argumentCount, char** arguments) {
    PaintStack();
    platform::StartProgram(argumentCount, arguments);
    platform::StartHeap(kInterpreterHeapBytes);
    int code = RunInterpreter();
    WriteReport();
    return code;
}
