/*
 * The arguments must be handed over before the run asks for its parameters.
 */
#include "platform/api/program.h"
#include "tools/catmake.h"

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    return RunCatmake();
}
