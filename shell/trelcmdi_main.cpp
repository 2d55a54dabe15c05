/*
 * Sets up the platform, then the heap, before the interpreter that needs both runs.
 */
#include "platform/api/heap.h"
#include "platform/api/program.h"
#include "shell/interpreter.h"

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    platform::StartHeap(kInterpreterHeapBytes);
    return RunInterpreter();
}
