// The command tail the host's program start records from its arguments.
#pragma once

namespace host {

// The arguments after the program's name, joined by blanks, as CommandTail gives them.
void RecordCommandTail(int count, char** arguments);

}  // namespace host
