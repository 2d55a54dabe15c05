#include "catalogue/catalogue.h"
#include "launch/launch.h"
#include "platform/console.h"

// Placeholder until programs land: every name is unknown (message 32).
void LaunchCommand(TextView, TextView, CommandRunner) {
    platform::SetTextColour(platform::kLightRed);
    platform::WriteText(GetMessage(32));
    platform::EndLine();
}
