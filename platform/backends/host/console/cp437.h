// Code page 437 as the screen shows it: every byte has a visible glyph (the control
// bytes 1 to 31 and 127 included), and typed Unicode characters map back to bytes.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Byte 0 is a blank.
char32_t Cp437Glyph(uint8_t character);
// The byte whose glyph is `codePoint`, or -1. The glyphs of the control bytes give -1,
// so typing one never produces a control code.
int Cp437FromUnicode(char32_t codePoint);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace host
