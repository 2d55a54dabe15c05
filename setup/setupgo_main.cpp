#include "platform/program.h"
#include "setup/setupgo.h"

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    return RunSetupLauncher();
}
