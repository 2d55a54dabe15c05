/*
 * Reads keys until one, upper-cased, is N or Y and so decides the answer.
 */
#include "shell/common/ask_yes_no.h"

#include "core/text_format.h"
#include "platform/api/console.h"

bool AskYesNo() {
    for (;;) {
        char key = UpperCase(static_cast<char>(platform::GetKey()));
        if (key == 'N') return false;
        if (key == 'Y') return true;
    }
}
