/*
 * StartProgram comes first, since the run reads its file names from the program parameters.
 */
#include "platform/api/program.h"
#include "tools/catdump.h"

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    return RunCatdump();
}
