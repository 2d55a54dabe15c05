// The words of a fatal I/O error, the same on every backend.
#include "core/text_format.h"
#include "platform/dos.h"
#include "platform/portable/backend.h"

namespace platform {

void FatalIOError(uint16_t code) {
    ShortText<24> line("Runtime error ");
    line.Append(DecimalText(code).View());
    ShowFatalErrorLine(line.View());
    ExitProgram(static_cast<uint8_t>(code & 255));
}

}  // namespace platform
