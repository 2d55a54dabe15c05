// StartProgram on DOS: the drives are DOS's own, so only the handles are raised, for
// 16 nested batch files beside a copy (DOS gives a process 20), and critical errors
// answered with Fail.
#include "platform/api/program.h"

#include "platform/backends/dos/program/critical_error.h"
#include "platform/backends/dos/program/handle_table.h"

namespace platform {

void StartProgram(int, char**, StartDrive) {
    dos::TakeOwnHandleTable();
    dos::AnswerCriticalErrorsWithFail();
}

}  // namespace platform
