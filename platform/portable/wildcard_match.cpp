#include "platform/portable/wildcard_match.h"

#include "platform/portable/short_names.h"

namespace platform {

namespace {

struct NameHalves {
    TextView name;
    TextView extension;
};

NameHalves SplitAtFirstDot(TextView text) {
    if (text.Equals(".") || text.Equals("..")) return {text, TextView()};
    int16_t dot = text.Find('.');
    if (dot < 0) return {text, TextView()};
    return {text.Slice(0, static_cast<uint8_t>(dot)), text.Slice(static_cast<uint8_t>(dot + 1))};
}

// One part in its fixed-width form: blanks after the text, "*" turned into "?" up to
// the width; what follows a "*" is ignored, what passes the width is cut.
void FillPart(TextView part, char* field, uint8_t width) {
    uint8_t position = 0;
    for (uint8_t i = 0; i < part.Length() && position < width; ++i) {
        if (part[i] == '*') {
            while (position < width) field[position++] = '?';
            return;
        }
        field[position++] = UpperAscii(part[i]);
    }
    while (position < width) field[position++] = ' ';
}

bool PartMatches(TextView pattern, TextView name, uint8_t width) {
    char patternField[kNameWidth];
    char nameField[kNameWidth];
    FillPart(pattern, patternField, width);
    // A name's own part never holds "*"; longer parts than the width cannot match.
    if (name.Length() > width) return false;
    FillPart(name, nameField, width);
    for (uint8_t i = 0; i < width; ++i)
        if (patternField[i] != '?' && patternField[i] != nameField[i]) return false;
    return true;
}

}  // namespace

bool MatchesWildcard(TextView pattern, TextView name) {
    NameHalves patternHalves = SplitAtFirstDot(pattern);
    NameHalves nameHalves = SplitAtFirstDot(name);
    return PartMatches(patternHalves.name, nameHalves.name, kNameWidth) &&
           PartMatches(patternHalves.extension, nameHalves.extension, kExtensionWidth);
}

}  // namespace platform
