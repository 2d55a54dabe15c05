#include "catalogue/catalogue.h"
#include "filecmds/del_steps.h"
#include "platform/console.h"
#include "shell/common/ask_yes_no.h"

bool ConfirmDeleteAll() {
    platform::SetTextColour(platform::kLightBlue);
    platform::WriteText(GetMessage(28));
    bool yes = AskYesNo();
    platform::SetTextColour(platform::kGreen);
    platform::WriteCharacter(yes ? 'Y' : 'N');
    platform::EndLine();
    return yes;
}
