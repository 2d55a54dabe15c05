/*
 * Prints an empty line, the title in light red and the version line in red, which stays in force.
 */
#include "platform/api/console.h"
#include "shell/builtins.h"
#include "shell/version_texts.h"

void VersionCommand(const CommandWords&) {
    platform::EndLine();
    platform::SetTextColour(platform::kLightRed);
    platform::WriteText(kVersionTitle);
    platform::EndLine();
    platform::SetTextColour(platform::kRed);
    platform::WriteText(kVersionLine);
    platform::EndLine();
}
