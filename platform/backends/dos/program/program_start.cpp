// StartProgram on DOS: the drives are DOS's own, so only the handles are raised, for
// 16 nested batch files beside a copy (DOS gives a process 20), and critical errors
// answered with Fail.
#include "platform/api/program.h"

#include "platform/backends/dos/files/text_bytes.h"
#include "platform/backends/dos/program/critical_error.h"

namespace platform {

void StartProgram(int, char**, StartDrive) {
    // INT 21h AH=67h; works only after the entry shrank the memory block. A DOS that
    // refuses keeps its 20 handles.
    asm volatile("int $0x21" : : "a"(0x6700), "b"(dos::kHandleCount) : "cc", "memory");
    dos::AnswerCriticalErrorsWithFail();
}

}  // namespace platform
