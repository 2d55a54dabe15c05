// A DOS program that shows the start-up did its work (.bss cleared, constructors run,
// the copies linked, critical errors answered with Fail): it writes a line through the
// console and ends with code 42, or with the number of the first check that failed.
#include "platform/api/console.h"
#include "platform/api/program.h"

namespace {

// Volatile so that the compiler neither folds the checks nor the constructor away.
volatile int zeroAtStart[64];  // in .bss, which DOS leaves as the previous program left it
volatile int setByConstructor = 0;

struct Constructed {
    Constructed() { setByConstructor = 7; }
};
Constructed constructed;

// A count the compiler cannot see makes the copies calls of memcpy and memmove.
bool CopiesAgree() {
    char buffer[40] = "0123456789abcdefghijklmnopqrstuvwxyzABC";
    char copy[40];
    volatile size_t count = sizeof copy;
    __builtin_memcpy(copy, buffer, count);
    count = 10;
    __builtin_memmove(buffer + 1, buffer, count);
    return copy[39] == 0 && copy[20] == 'k' && buffer[1] == '0' && buffer[10] == '9';
}

// The program's start answers a critical error with Fail (AL = 3).
bool AnswersCriticalErrorsWithFail() {
    uint16_t answer = 0;
    asm volatile("int $0x24" : "+a"(answer) : : "cc", "memory");
    return (answer & 0xff) == 3;
}

uint8_t FirstFailedCheck() {
    for (const volatile int& value : zeroAtStart)
        if (value != 0) return 1;
    if (setByConstructor != 7) return 2;
    if (!CopiesAgree()) return 3;
    if (!AnswersCriticalErrorsWithFail()) return 4;
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    platform::WriteText("DOS smoke: started");
    platform::EndLine();
    uint8_t failed = FirstFailedCheck();
    platform::ExitProgram(failed == 0 ? 42 : failed);
}
