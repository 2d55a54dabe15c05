// Small text helpers the behaviour tests share: texts as std::string, catalogued
// messages as the loaded catalogue words them, and the colour in force.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/message_numbers.h"
#include "core/text_view.h"

namespace testsupport {

std::string Str(TextView text);
// GetMessage of `number` with `argument`, as a std::string.
std::string Message(int16_t number, const std::string& argument = "");
// The colour a further write would be shown in (writes one "#" to find out).
uint8_t ColourInForce();

}  // namespace testsupport
