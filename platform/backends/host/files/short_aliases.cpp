/*
 * Cuts a host name at its last dot into a short stem, then joins that stem with a number into an
 * alias. MakeAlias only reads the stem, so one stem serves for many numbers.
 */
#include "platform/backends/host/files/short_aliases.h"

#include "platform/portable/short_names.h"

namespace host {

namespace {

char AliasCharacter(char character) {
    return platform::IsNameCharacter(character) ? platform::UpperAscii(character) : '_';
}

}  // namespace

AliasStem MakeAliasStem(const char* hostName, uint16_t length) {
    uint16_t start = 0;
    while (start < length && hostName[start] == '.') ++start;
    // Without a dot the name runs to the end, and the extension loop below starts past it and adds
    // nothing.
    uint16_t lastDot = length;
    for (uint16_t i = start; i < length; ++i)
        if (hostName[i] == '.') lastDot = i;
    AliasStem stem;
    for (uint16_t i = start; i < lastDot && !stem.name.IsFull(); ++i)
        stem.name.Append(AliasCharacter(hostName[i]));
    for (uint16_t i = static_cast<uint16_t>(lastDot + 1); i < length && !stem.extension.IsFull(); ++i)
        stem.extension.Append(AliasCharacter(hostName[i]));
    // A name of dots alone, such as "...", leaves no character to build on.
    if (stem.name.IsEmpty()) stem.name.Append('_');
    return stem;
}

ShortText<12> MakeAlias(const AliasStem& stem, uint16_t number) {
    char digits[5];
    uint8_t digitCount = 0;
    do {
        digits[digitCount++] = static_cast<char>('0' + number % 10);
        number = static_cast<uint16_t>(number / 10);
    } while (number != 0 && digitCount < 5);
    // More digits leave less of the name: LONGNAME with 12 gives LONGN~12.
    uint8_t room = static_cast<uint8_t>(platform::kNameWidth - 1 - digitCount);
    ShortText<12> alias(stem.name.View().Slice(0, room));
    alias.Append('~');
    while (digitCount > 0) alias.Append(digits[--digitCount]);
    if (!stem.extension.IsEmpty()) {
        alias.Append('.');
        alias.Append(stem.extension.View());
    }
    return alias;
}

}  // namespace host
