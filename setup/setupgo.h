// setupgo: INSTALL.EXE /s started in the parent of the current directory.
#pragma once

int RunSetupLauncher();
