#include "platform/portable/short_names.h"

#include "platform/api/paths.h"

namespace platform {

namespace {

bool IsDigitFrom(char character, char lowest) { return character >= lowest && character <= '9'; }

bool IsValidPart(TextView part, uint8_t width) {
    if (part.IsEmpty() || part.Length() > width) return false;
    for (uint8_t i = 0; i < part.Length(); ++i)
        if (!IsNameCharacter(part[i])) return false;
    return true;
}

bool NameEqualsIgnoringCase(TextView name, TextView upper) {
    if (name.Length() != upper.Length()) return false;
    for (uint8_t i = 0; i < name.Length(); ++i)
        if (UpperAscii(name[i]) != upper[i]) return false;
    return true;
}

}  // namespace

char UpperAscii(char character) {
    return (character >= 'a' && character <= 'z') ? static_cast<char>(character - 32) : character;
}

bool IsNameCharacter(char character) {
    uint8_t code = static_cast<uint8_t>(character);
    if (code <= 32 || code >= 127) return false;
    TextView refused("\"*+,./:;<=>?[\\]|");
    return !refused.Contains(character);
}

bool IsValidShortName(TextView name) {
    int16_t dot = name.Find('.');
    if (dot < 0) return IsValidPart(name, kNameWidth);
    return IsValidPart(name.Slice(0, static_cast<uint8_t>(dot)), kNameWidth) &&
           IsValidPart(name.Slice(static_cast<uint8_t>(dot + 1)), kExtensionWidth);
}

bool IsLongerThanShortName(TextView name) {
    int16_t dot = name.Find('.');
    if (dot < 0) return name.Length() > kNameWidth;
    return dot > kNameWidth || name.Length() - dot - 1 > kExtensionWidth;
}

bool CutsToValidShortName(TextView name) {
    constexpr uint8_t kFirstPrintable = 32;
    for (uint8_t i = 0; i < name.Length(); ++i)
        if (static_cast<uint8_t>(name[i]) < kFirstPrintable) return false;
    FileNameParts parts = SplitFileName(name);
    ShortText<12> cut;
    cut.Append(parts.name);
    cut.Append(parts.extension);
    return IsValidShortName(cut.View());
}

bool IsDeviceName(TextView name) {
    int16_t dot = name.Find('.');
    TextView base = dot < 0 ? name : name.Slice(0, static_cast<uint8_t>(dot));
    // Three letters alone, or three and a digit from 1 (COM1 to COM9, LPT1 to LPT9).
    const char* devices = "NULCONAUXPRN";
    uint8_t first = 0, end = 12;
    if (base.Length() == 4 && IsDigitFrom(base[3], '1')) {
        devices = "COMLPT";
        end = 6;
    } else if (base.Length() != 3) {
        return false;
    }
    for (; first < end; first = static_cast<uint8_t>(first + 3))
        if (NameEqualsIgnoringCase(base.Slice(0, 3), TextView(devices + first, 3))) return true;
    return false;
}

}  // namespace platform
