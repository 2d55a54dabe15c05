// The critical-error handler (INT 24h): every critical error answered with Fail, so
// the DOS call returns its error instead of asking "Abort, Retry, Ignore".
#pragma once

namespace dos {

// DOS puts the vector back from the PSP when the program ends, however it ends; a
// child started meanwhile restores ours at its end in the same way.
void AnswerCriticalErrorsWithFail();

}  // namespace dos
