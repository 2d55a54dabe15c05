// Text and number formatting shared by the commands: ASCII upper-casing, decimal
// texts, zero padding and grouping by thousands.
#pragma once

#include <cstdint>

#include "core/short_text.h"

// Only a to z change; bytes 128 to 255 stay as they are.
constexpr char UpperCase(char character) {
    return (character >= 'a' && character <= 'z') ? static_cast<char>(character - 32) : character;
}

Text255 UpperCopy(TextView text);

// Digits without leading zeros, "-" in front of a negative value.
ShortText<11> DecimalText(int32_t value);

// "0"s in front until the text is `width` long; never cuts.
Text255 ZeroPad(int32_t value, uint8_t width);

// "." between groups of three digits counted from the right: 1234567 gives 1.234.567.
ShortText<15> GroupThousands(int32_t value);
// The same text written so that it ends just before `end`, for a caller that puts
// more in front of it; gives its first character. At most kLongestGrouped long.
constexpr uint8_t kLongestGrouped = 14;  // -2.147.483.648
char* GroupThousandsBefore(char* end, int32_t value);
