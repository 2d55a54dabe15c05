// Catalogued messages written to the console: in the colour in force or in a colour
// set first, with or without a line end.
#pragma once

#include <cstdint>

#include "core/text_view.h"

void WriteMessage(int16_t number, TextView argument = TextView());
void WriteMessageLine(int16_t number, TextView argument = TextView());
// Sets `colour`, then writes the message and ends the line.
void WriteColouredMessageLine(uint8_t colour, int16_t number, TextView argument = TextView());
