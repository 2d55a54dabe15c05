/*
 * Writes the directory of drive 0, the current one, and then the bracket.
 */
#include "shell/common/prompt.h"

#include "platform/console.h"
#include "platform/dos.h"

void ShowPrompt() {
    platform::WriteText(platform::CurrentDirectory(0));
    platform::WriteText(">");
}
