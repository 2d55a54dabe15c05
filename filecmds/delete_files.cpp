#include "filecmds/file_commands.h"

// Placeholder until DEL lands.
void DeleteFiles(TextView) {}
