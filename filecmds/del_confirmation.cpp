#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "filecmds/del_steps.h"
#include "platform/api/console.h"
#include "shell/common/ask_yes_no.h"

bool ConfirmDeleteAll() {
    platform::SetTextColour(platform::kLightBlue);
    platform::WriteText(GetMessage(message::kDeleteAllFilesQuestion));
    bool yes = AskYesNo();
    platform::SetTextColour(platform::kGreen);
    platform::WriteCharacter(yes ? 'Y' : 'N');
    platform::EndLine();
    return yes;
}
