#include "setup/setupgo.h"

#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "platform/api/programs.h"

int RunSetupLauncher() {
    platform::OrFatal(platform::ChangeToParentDirectory());
    // The installer's outcome, even a failed start, is not looked at.
    platform::ExecuteProgram("INSTALL.EXE", "/s");
    return 0;
}
