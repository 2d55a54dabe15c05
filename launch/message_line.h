// Catalogued messages of the launch and the batch runner, written in the colour in
// force, with or without a line end.
#pragma once

#include <cstdint>

#include "core/text_view.h"

void WriteMessage(int16_t number, TextView argument = TextView());
void WriteMessageLine(int16_t number, TextView argument = TextView());
