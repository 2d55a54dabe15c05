#include "platform/heap.h"
#include "platform/program.h"
#include "shell/interpreter.h"

// The interpreter's heap holds the catalogue and the copy buffer; the rest of memory
// stays for the programs it starts.
constexpr uint32_t kInterpreterHeapBytes = 165520;

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    platform::StartHeap(kInterpreterHeapBytes);
    return RunInterpreter();
}
