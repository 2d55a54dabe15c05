#include "platform/api/program.h"
#include "setup/setupgo.h"

int main(int argumentCount, char** arguments) {
    // Started in its SETUP folder, it must be able to reach the installer's folder.
    platform::StartProgram(argumentCount, arguments, platform::StartDrive::kParentOfStartFolder);
    return RunSetupLauncher();
}
