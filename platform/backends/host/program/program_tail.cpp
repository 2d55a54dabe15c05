// The command tail: the program's arguments joined by blanks, as a DOS tail reads.
#include "platform/backends/host/program/program_tail.h"

#include <string>

#include "core/short_text.h"
#include "platform/api/program.h"

namespace {

Text255 commandTail;

}  // namespace

namespace host {

void RecordCommandTail(int count, char** arguments) {
    commandTail.Clear();
    for (int i = 1; i < count; ++i) {
        if (i > 1) commandTail.Append(' ');
        std::string argument = arguments[i];
        commandTail.Append(TextView(argument.data(), static_cast<uint8_t>(argument.size() > 255 ? 255 : argument.size())));
    }
}

}  // namespace host

namespace platform {

TextView CommandTail() { return commandTail.View(); }

}  // namespace platform
