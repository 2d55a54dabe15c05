// A program that stays resident, as drivers and mouse programs loaded from the prompt
// do: it shows "resident" and ends with INT 21h AH=31h, keeping its PSP and 1 KiB after
// it (nothing it keeps is ever run: it hooks no vector).
#include "platform/api/program.h"

namespace {

constexpr uint16_t kKeptParagraphs = 0x50;

}  // namespace

int main(int, char**) {
    platform::WriteStandardOutputLine("resident");
    asm volatile("int $0x21" : : "a"(0x3100), "d"(kKeptParagraphs) : "memory");
    return 0;
}
