#include "platform/portable/short_names.h"

namespace platform {

namespace {

bool IsDigitFrom(char character, char lowest) { return character >= lowest && character <= '9'; }

bool IsValidPart(TextView part, uint8_t width) {
    // An empty part fails, so ".TXT" and "A." are both invalid: a dot demands text on either side.
    if (part.IsEmpty() || part.Length() > width) return false;
    for (uint8_t i = 0; i < part.Length(); ++i)
        if (!IsNameCharacter(part[i])) return false;
    return true;
}

}  // namespace

TextView LastNameOf(TextView path) {
    uint8_t start = path.Length();
    while (start > 0 && path[start - 1] != '\\' && path[start - 1] != ':') --start;
    return path.Slice(start);
}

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
    // Only the last name is cut and judged: 8 before its first dot, 3 after it.
    TextView last = LastNameOf(name);
    int16_t dot = last.Find('.');
    uint8_t nameLength = dot < 0 ? last.Length() : static_cast<uint8_t>(dot);
    if (!IsValidPart(last.Slice(0, nameLength < kNameWidth ? nameLength : kNameWidth), kNameWidth)) return false;
    return dot < 0 || IsValidPart(last.Slice(static_cast<uint8_t>(dot + 1), kExtensionWidth), kExtensionWidth);
}

bool IsDeviceName(TextView name) {
    // Three letters alone, or three and a digit from 1 (COM1 to COM9, LPT1 to LPT9),
    // before a dot or the end: told by the length first, which most names fail. A dot
    // among the first three matches no device's letter.
    uint8_t length = name.Length();
    if (length < 3) return false;
    const char* devices = "NULCONAUXPRN";
    uint8_t end = 12;
    if (length > 3 && name[3] != '.') {
        if ((length > 4 && name[4] != '.') || !IsDigitFrom(name[3], '1')) return false;
        devices = "COMLPT";
        end = 6;
    }
    char first = UpperAscii(name[0]);
    for (const char* device = devices; device < devices + end; device += 3)
        if (first == device[0] && UpperAscii(name[1]) == device[1] && UpperAscii(name[2]) == device[2]) return true;
    return false;
}

}  // namespace platform
