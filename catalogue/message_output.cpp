#include "catalogue/message_output.h"

#include "catalogue/catalogue.h"
#include "platform/api/console.h"

// Out of line so that the message's buffer lives only while it is written, not in the
// frame of every caller (nested batch levels among them).
[[gnu::noinline]] void WriteMessage(int16_t number, TextView argument) {
    platform::WriteText(GetMessage(number, argument));
}

void WriteMessageLine(int16_t number, TextView argument) {
    WriteMessage(number, argument);
    platform::EndLine();
}

void WriteColouredMessageLine(uint8_t colour, int16_t number, TextView argument) {
    platform::SetTextColour(colour);
    WriteMessageLine(number, argument);
}
