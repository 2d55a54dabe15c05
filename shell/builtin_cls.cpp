#include "platform/api/console.h"
#include "shell/builtins.h"

void ClearScreenCommand(const CommandWords&) {
    // The foreground stays; only the background turns black.
    platform::SetBackgroundColour(platform::kBlack);
    platform::ClearScreen();
}
