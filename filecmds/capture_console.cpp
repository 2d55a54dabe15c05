#include "filecmds/file_commands.h"

// Placeholder until COPY CON lands.
void CaptureConsole(TextView) {}
