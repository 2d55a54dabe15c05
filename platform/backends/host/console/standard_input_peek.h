// A look at standard input that takes nothing, for the line feed of a piped Enter.
#pragma once

#include <cstdint>

namespace host {

// The next byte of standard input without taking it, where its kind allows: a file, a
// pipe or a socket. False when none is there or it cannot be seen.
bool PeekStandardInput(uint8_t& byte);
// Standard input is a file, read at once, always ready: waiting for it is a call for
// nothing. Its kind is read once, as the program never puts it on another file after
// its start; code that does (a test) says so.
bool StandardInputIsFile();
void StandardInputMoved();

}  // namespace host
