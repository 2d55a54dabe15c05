/*
 * Number texts start in DecimalText, which takes digits lowest first and then reverses them;
 * padding and grouping work on its characters, not on the value.
 */
#include "core/text_format.h"

Text255 UpperCopy(TextView text) {
    Text255 result;
    for (uint8_t i = 0; i < text.Length(); ++i) result.Append(UpperCase(text[i]));
    return result;
}

ShortText<11> DecimalText(int32_t value) {
    // Work on the magnitude as unsigned so that the most negative value has one.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Ten digits are enough: the largest magnitude is 2147483648.
    char digits[10];
    uint8_t count = 0;
    // Runs at least once, so 0 gives "0".
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    ShortText<11> result;
    if (value < 0) result.Append('-');
    while (count > 0) result.Append(digits[--count]);
    return result;
}

Text255 ZeroPad(int32_t value, uint8_t width) {
    ShortText<11> digits = DecimalText(value);
    Text255 result;
    // For 7 and width 3 this adds two zeros.
    for (uint8_t length = digits.Length(); length < width; ++length) result.Append('0');
    result.Append(digits);
    return result;
}

ShortText<15> GroupThousands(int32_t value) {
    ShortText<11> digits = DecimalText(value);
    char reversed[15];
    uint8_t count = 0;
    for (uint8_t taken = 0; taken < digits.Length(); ++taken) {
        // Testing for 0 keeps a point off the right end: 1234567 is collected as 765.432.1, then
        // turned round.
        if (taken > 0 && taken % 3 == 0) reversed[count++] = '.';
        reversed[count++] = digits[static_cast<uint8_t>(digits.Length() - 1 - taken)];
    }
    ShortText<15> result;
    while (count > 0) result.Append(reversed[--count]);
    return result;
}
