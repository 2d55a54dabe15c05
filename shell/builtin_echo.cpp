/*
 * Sets the echo flag for ON or OFF in any case, shows it when nothing follows the command, and
 * otherwise prints the tail.
 */
#include "core/text_format.h"
#include "platform/api/console.h"
#include "shell/builtins.h"
#include "shell/common/echo_flag.h"

namespace {

void ShowEchoState() {
    platform::SetTextColour(platform::kCyan);
    platform::WriteText(EchoEnabled ? TextView("ECHO = ON") : TextView("ECHO = OFF"));
    platform::EndLine();
}

}  // namespace

void EchoCommand(const CommandWords& words) {
    Text255 text = ArgumentTail(words);
    // The whole tail is compared, so "ON " or " ON" is printed rather than obeyed.
    Text255 upper = UpperCopy(text);
    if (upper.Equals("OFF")) {
        EchoEnabled = false;
        return;
    }
    if (upper.Equals("ON")) {
        EchoEnabled = true;
        return;
    }
    // "ECHO " with one space lands here too; with two spaces one blank is left and printed.
    if (text.IsEmpty()) {
        ShowEchoState();
        return;
    }
    platform::WriteText(text);
    platform::EndLine();
}

void EchoEmptyLineCommand(const CommandWords&) { platform::EndLine(); }
