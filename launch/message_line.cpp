#include "launch/message_line.h"

#include "catalogue/catalogue.h"
#include "platform/console.h"

// Out of line so that the message's buffer lives only while it is written, not in the
// frame of every nested batch level.
[[gnu::noinline]] void WriteMessage(int16_t number, TextView argument) {
    platform::WriteText(GetMessage(number, argument));
}

void WriteMessageLine(int16_t number, TextView argument) {
    WriteMessage(number, argument);
    platform::EndLine();
}
