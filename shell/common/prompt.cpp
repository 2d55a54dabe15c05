/*
 * Asks for the directory at each call, so the prompt follows directory changes.
 */
#include "shell/common/prompt.h"

#include "platform/api/console.h"
#include "platform/api/directories.h"

void ShowPrompt() {
    platform::WriteText(platform::CurrentDirectory(0));
    platform::WriteText(">");
}
