#include "core/text_format.h"

namespace {

constexpr uint8_t kUngrouped = 0xFF;

// The decimal text of `value` written backwards so that it ends just before `end`,
// with "." before every `groupSize`-th character counted from the right (the "-"
// counts as one); gives its first character. Digits are placed as they come, so there
// is no second pass to turn them round.
char* DecimalBefore(char* end, int32_t value, uint8_t groupSize) {
    // Work on the magnitude as unsigned so that the most negative value has one.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char* at = end;
    uint8_t inGroup = 0;
    do {
        if (inGroup == groupSize) {
            *--at = '.';
            inGroup = 0;
        }
        *--at = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
        ++inGroup;
    } while (magnitude != 0);
    if (value >= 0) return at;
    if (inGroup == groupSize) *--at = '.';
    *--at = '-';
    return at;
}

TextView Between(const char* start, const char* end) {
    return TextView(start, static_cast<uint8_t>(end - start));
}

}  // namespace

Text255 UpperCopy(TextView text) {
    Text255 result;
    for (uint8_t i = 0; i < text.Length(); ++i) result.Append(UpperCase(text[i]));
    return result;
}

ShortText<11> DecimalText(int32_t value) {
    char digits[11];
    char* end = digits + sizeof digits;
    return ShortText<11>(Between(DecimalBefore(end, value, kUngrouped), end));
}

Text255 ZeroPad(int32_t value, uint8_t width) {
    ShortText<11> digits = DecimalText(value);
    Text255 result;
    // For 7 and width 3 this adds two zeros.
    for (uint8_t length = digits.Length(); length < width; ++length) result.Append('0');
    result.Append(digits);
    return result;
}

char* GroupThousandsBefore(char* end, int32_t value) { return DecimalBefore(end, value, 3); }

ShortText<15> GroupThousands(int32_t value) {
    char grouped[kLongestGrouped];
    char* end = grouped + sizeof grouped;
    return ShortText<15>(Between(GroupThousandsBefore(end, value), end));
}
