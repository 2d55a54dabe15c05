/*
 * Starts the services, the heap and the interpreter in that order and returns the interpreter's
 * result.
 */
#include "platform/heap.h"
#include "platform/program.h"
#include "shell/interpreter.h"

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    platform::StartHeap(kInterpreterHeapBytes);
    return RunInterpreter();
}
