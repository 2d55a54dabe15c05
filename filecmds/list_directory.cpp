#include "filecmds/file_commands.h"

// Placeholder until DIR lands.
void ListDirectory(TextView) {}
