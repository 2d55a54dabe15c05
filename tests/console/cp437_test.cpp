// The glyph table's corners and the way back from Unicode.
#include <gtest/gtest.h>

#include "platform/backends/host/console/cp437.h"

namespace {

// Checks both directions of the code page 437 table: bytes to glyphs, compared as UTF-8, and
// Unicode characters back to bytes, with -1 where there is none.
std::string Utf8Of(uint8_t character) {
    std::string text;
    host::AppendUtf8(text, host::Cp437Glyph(character));
    return text;
}

TEST(Cp437Test, EveryByteHasAVisibleGlyph) {
    struct Case {
        uint8_t character;
        const char* glyph;
    };
    const Case cases[] = {
        {0, " "},    {1, "☺"},    {2, "☻"},   {7, "•"},    {8, "◘"},   {9, "○"},   {10, "◙"},
        {13, "♪"},   {26, "→"},   {27, "←"},  {31, "▼"},   {32, " "},  {'A', "A"}, {126, "~"},
        {127, "⌂"},  {128, "Ç"},  {155, "¢"}, {158, "₧"},  {176, "░"}, {179, "│"}, {201, "╔"},
        {219, "█"},  {224, "α"},  {225, "ß"}, {230, "µ"},  {239, "∩"}, {240, "≡"}, {251, "√"},
        {254, "■"},  {255, "\u00a0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8Of(c.character), c.glyph) << int(c.character);
    for (int character = 1; character < 256; ++character) {
        char32_t glyph = host::Cp437Glyph(static_cast<uint8_t>(character));
        // The excluded values are the control characters 0 to 31 and 127 to 159. Byte 255 passes
        // because its glyph is 160, the no-break space.
        EXPECT_FALSE(glyph < 32 || (glyph >= 127 && glyph < 160)) << "byte " << character << " is a control";
    }
}

TEST(Cp437Test, PrintableGlyphsMapBackToTheirByte) {
    // The round trip starts at 32 because glyphs of lower bytes, such as ☺ for 1, give -1 and so
    // cannot turn into control codes.
    for (int character = 32; character < 256; ++character)
        EXPECT_EQ(host::Cp437FromUnicode(host::Cp437Glyph(static_cast<uint8_t>(character))), character);
    EXPECT_EQ(host::Cp437FromUnicode(U'☺'), -1);
    EXPECT_EQ(host::Cp437FromUnicode(U'←'), -1);
    EXPECT_EQ(host::Cp437FromUnicode(U'€'), -1);
    // The table's glyph for 225 is ß, so β is an extra character accepted for the same byte.
    EXPECT_EQ(host::Cp437FromUnicode(U'β'), 225);
}

}  // namespace
