#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "filecmds/dir_listing.h"
#include "platform/api/console.h"

void PauseListing() {
    platform::SetTextColour(platform::kCyan);
    platform::WriteText(GetMessage(message::kPressEnterToContinue));
    Text255 ignored;
    platform::ReadLine(ignored);
    // Enter left the cursor on the row below the prompt.
    platform::MoveCursor(1, static_cast<uint8_t>(platform::CursorRow() - 1));
    platform::ClearToEndOfLine();
}
