// A program for the interpreter to start: it appends one line to C:\CHILD.TXT with its
// own path, its command tail exactly as DOS passed it (in brackets, the length byte
// honoured), its working directory, DOS's largest free block in bytes and the INT 1Bh
// vector, shows "child [tail]" on standard output, and ends with the exit code that its
// tail's first word gives in decimal digits (0 without one), its registers scrambled;
// given a tail starting with "stale", it leaves INT 1Bh leading into its freed memory.
#include <cstdint>

#include "core/text_format.h"
#include "platform/api/directories.h"

extern "C" uint8_t trelCommandLine[128];
extern "C" uint16_t trelPspSegment;

namespace {

constexpr uint8_t kRecordCapacity = 255;

// INT 21h AH=48h asking for everything fails and gives the largest block in paragraphs.
uint32_t LargestFreeBlock() {
    uint16_t paragraphs = 0xffff;
    uint16_t ax = 0x4800;
    asm volatile("int $0x21" : "+a"(ax), "+b"(paragraphs) : : "cc", "memory");
    return uint32_t{paragraphs} << 4;
}

// The tail as the entry copied it from PSP:80h.
ShortText<128> RawTail() {
    uint8_t length = trelCommandLine[0] < 127 ? trelCommandLine[0] : 127;
    return ShortText<128>(TextView(reinterpret_cast<const char*>(trelCommandLine + 1), length));
}

uint8_t FarByte(uint16_t segment, uint16_t offset) {
    uint8_t value;
    asm volatile("movw %1, %%fs\n\tmovb %%fs:(%%bx), %0" : "=q"(value) : "r"(segment), "b"(offset));
    return value;
}

// The program's own path, which DOS stores behind the environment's strings (after
// their ending empty string and a word): it shows which file of a name was started.
void AppendProgramPath(ShortTextBase& line) {
    uint16_t environment =
        static_cast<uint16_t>(FarByte(trelPspSegment, 0x2c) | FarByte(trelPspSegment, 0x2d) << 8);
    uint16_t offset = 0;
    while (FarByte(environment, offset) != 0 || FarByte(environment, offset + 1) != 0) ++offset;
    for (offset += 4; FarByte(environment, offset) != 0; ++offset)
        line.Append(static_cast<char>(FarByte(environment, offset)));
}

void AppendHex(ShortTextBase& line, uint16_t number) {
    for (int8_t shift = 12; shift >= 0; shift -= 4) line.Append("0123456789ABCDEF"[number >> shift & 15]);
}

// INT 1Bh as the program finds it: the interpreter must have given back the vector
// it took, so it equals what a program started by DOS's own shell finds.
void AppendBreakVector(ShortTextBase& line) {
    uint16_t segment, offset;
    asm volatile("pushw %%es\n\tint $0x21\n\tmovw %%es, %0\n\tpopw %%es"
                 : "=r"(segment), "=b"(offset)
                 : "a"(0x351b));
    AppendHex(line, segment);
    line.Append(':');
    AppendHex(line, offset);
}

// INT 1Bh pointed into this program, left so when it ends, as a careless program does:
// DOS does not put the vector back.
void LeaveBreakVectorBehind() {
    asm volatile("pushw %%ds\n\tpushw %%cs\n\tpopw %%ds\n\tint $0x21\n\tpopw %%ds"
                 :
                 : "a"(0x251b), "d"(0)
                 : "memory");
}

// The end through INT 21h AH=4Ch with the upper register halves, DX, FS and GS
// scrambled, as careless programs leave them: the interpreter must not rely on them.
[[noreturn]] void EndScrambled(uint8_t code) {
    asm volatile(
        "movl $0x5a5a0000, %%ecx\n\t"
        "orl %%ecx, %%ebx\n\t"
        "orl %%ecx, %%esi\n\t"
        "orl %%ecx, %%edi\n\t"
        "orl %%ecx, %%ebp\n\t"
        "orl %%ecx, %%esp\n\t"
        "movl %%ecx, %%edx\n\t"
        "movw $0x5a5a, %%cx\n\t"
        "movw %%cx, %%fs\n\t"
        "movw %%cx, %%gs\n\t"
        "int $0x21"
        :
        : "a"(static_cast<uint16_t>(0x4c00 | code)));
    __builtin_unreachable();
}

uint8_t ExitCodeOf(TextView tail) {
    uint8_t index = 0;
    while (index < tail.Length() && tail[index] == ' ') ++index;
    uint8_t code = 0;
    for (; index < tail.Length() && tail[index] >= '0' && tail[index] <= '9'; ++index)
        code = static_cast<uint8_t>(code * 10 + (tail[index] - '0'));
    return code;
}

// Opened for writing and moved to its end, or created.
bool OpenForAppending(const char* name, uint16_t& handle) {
    uint16_t ax = 0x3d01;
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "d"(name) : "memory");
    if (failed) {
        ax = 0x3c00;
        asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "d"(name), "c"(0) : "memory");
        if (failed) return false;
    }
    handle = ax;
    // The new position comes back in DX:AX.
    uint16_t request = 0x4202, offset = 0;
    asm volatile("int $0x21" : "+a"(request), "+d"(offset) : "b"(handle), "c"(0) : "cc");
    return true;
}

// AX comes back as the count written or an error.
void WriteHandle(uint16_t handle, TextView text) {
    uint16_t request = 0x4000;
    asm volatile("int $0x21"
                 : "+a"(request)
                 : "b"(handle), "c"(static_cast<uint16_t>(text.Length())), "d"(text.Data())
                 : "cc", "memory");
}

void CloseHandle(uint16_t handle) {
    uint16_t request = 0x3e00;
    asm volatile("int $0x21" : "+a"(request) : "b"(handle) : "cc");
}

}  // namespace

int main(int, char**) {
    ShortText<128> tail = RawTail();
    uint32_t largest = LargestFreeBlock();
    ShortText<kRecordCapacity> line;
    AppendProgramPath(line);
    line.Append(" [");
    line.Append(tail);
    line.Append("] ");
    line.Append(platform::CurrentDirectory(0));
    line.Append(' ');
    // At most FFFFh paragraphs: the bytes fit a signed 32-bit number.
    line.Append(DecimalText(static_cast<int32_t>(largest)).View());
    line.Append(' ');
    AppendBreakVector(line);
    line.Append("\r\n");
    uint16_t handle = 0;
    if (OpenForAppending("C:\\CHILD.TXT", handle)) {
        WriteHandle(handle, line);
        CloseHandle(handle);
    }
    ShortText<kRecordCapacity> shown("child [");
    shown.Append(tail);
    shown.Append("]\r\n");
    WriteHandle(1, shown);
    if (tail.View().Slice(0, 5) == TextView("stale")) LeaveBreakVectorBehind();
    EndScrambled(ExitCodeOf(tail));
}
