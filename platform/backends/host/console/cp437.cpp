/*
 * Converts between screen bytes and Unicode with tables that are indexed by byte in one direction
 * and searched in the other. Only the way back accepts look-alikes, so a byte always shows the
 * same glyph while several typed characters may give one byte. The UTF-8 encoder is separate and
 * takes the code points that the glyph lookup returns.
 */
#include "platform/backends/host/console/cp437.h"

namespace host {

namespace {

// The glyphs of bytes 0 to 31, 127 and 128 to 255; bytes 32 to 126 are ASCII.
constexpr char32_t kLowGlyphs[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};
constexpr char32_t kDeleteGlyph = U'⌂';
constexpr char32_t kHighGlyphs[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Look-alikes that keyboards produce for some of the glyphs.
struct Alias {
    char32_t codePoint;
    uint8_t character;
};
// Each entry leads to the byte whose glyph looks the same: Greek beta gives 0xE1, which the screen
// shows as sharp s.
constexpr Alias kAliases[] = {{U'β', 0xE1}, {U'μ', 0xE6}, {U'Ω', 0xEA}, {U'∈', 0xEE}};

}  // namespace

char32_t Cp437Glyph(uint8_t character) {
    if (character < 32) return kLowGlyphs[character];
    if (character == 127) return kDeleteGlyph;
    // The table starts at byte 128, so 130 reads entry 2, é.
    if (character > 127) return kHighGlyphs[character - 128];
    return character;
}

int Cp437FromUnicode(char32_t codePoint) {
    // Code point 127 is left out here and found in no table, so it gives -1; only the house glyph
    // maps to byte 127.
    if (codePoint >= 32 && codePoint < 127) return static_cast<int>(codePoint);
    if (codePoint == kDeleteGlyph) return 127;
    // Exact glyphs are tried before the aliases, so an alias cannot hide a real one.
    for (int index = 0; index < 128; ++index)
        if (kHighGlyphs[index] == codePoint) return 128 + index;
    for (const Alias& alias : kAliases)
        if (alias.codePoint == codePoint) return alias.character;
    return -1;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // é, U+00E9, becomes C3 A9: the top bits go into the lead byte, the low six into the next.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // The double line U+2550 becomes E2 95 90.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // No glyph in the tables above is large enough to need four bytes.
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace host
