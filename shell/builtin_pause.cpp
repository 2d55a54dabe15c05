#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "core/text_format.h"
#include "platform/api/console.h"
#include "shell/builtins.h"

namespace {

// ">NUL" or "> NUL" keep the colour in force; the message is shown all the same.
bool IsRedirectedToNul(const CommandWords& words) {
    Text255 first = UpperCopy(words.Word(1));
    if (first.Equals(">NUL")) return true;
    return first.Equals(">") && UpperCopy(words.Word(2)).Equals("NUL");
}

}  // namespace

void PauseCommand(const CommandWords& words) {
    if (!IsRedirectedToNul(words)) platform::SetTextColour(platform::kCyan);
    platform::WriteText(GetMessage(message::kPressAnyKeyToContinue));
    (void)platform::GetKey();
    // The second code of an extended key, or one key typed ahead, goes with it.
    if (platform::KeyWaiting()) (void)platform::GetKey();
    platform::EndLine();
}
