#include "platform/portable/wildcard_match.h"

#include "core/text_format.h"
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

bool AllQuestionMarks(const char* field, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i)
        if (field[i] != '?') return false;
    return true;
}

// The name's part against a field, position by position, blanks after the part; a "*"
// in the part stands for "?" up to the width, as in a pattern.
bool PartMatches(const char* patternField, TextView part, uint8_t width) {
    // Longer parts than the width cannot match.
    if (part.Length() > width) return false;
    for (uint8_t i = 0; i < width; ++i) {
        if (i < part.Length() && part[i] == '*') return AllQuestionMarks(patternField + i, static_cast<uint8_t>(width - i));
        char wanted = patternField[i];
        if (wanted == '?') continue;
        if (wanted != (i < part.Length() ? UpperCase(part[i]) : ' ')) return false;
    }
    return true;
}

}  // namespace

WildcardFields WildcardFieldsOf(TextView pattern) {
    NameHalves halves = SplitAtFirstDot(pattern);
    WildcardFields fields;
    FillPart(halves.name, fields.name, kNameWidth);
    FillPart(halves.extension, fields.extension, kExtensionWidth);
    return fields;
}

bool MatchesWildcard(const WildcardFields& pattern, TextView name) {
    NameHalves halves = SplitAtFirstDot(name);
    return PartMatches(pattern.name, halves.name, kNameWidth) &&
           PartMatches(pattern.extension, halves.extension, kExtensionWidth);
}

// A name's "*" stands for "?" up to the width, as in a pattern: the pattern matches
// "*.*" when its fields hold "?" alone.
bool MatchesEveryShortName(const WildcardFields& pattern) { return MatchesWildcard(pattern, "*.*"); }

bool MatchesWildcard(TextView pattern, TextView name) { return MatchesWildcard(WildcardFieldsOf(pattern), name); }

}  // namespace platform
