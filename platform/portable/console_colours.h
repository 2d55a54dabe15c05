// The colour-attribute arithmetic of the PC text screen: a cell's attribute holds the
// background in its high four bits and the foreground in its low four.
#pragma once

#include <cstdint>

namespace platform {

constexpr uint8_t ForegroundOf(uint8_t attribute) { return attribute & 0x0F; }
// Bit 7, blink on the PC, is no part of the background colour.
constexpr uint8_t BackgroundOf(uint8_t attribute) { return (attribute >> 4) & 0x07; }

// The colour of a cell found on the screen, the blink bit (which no colour of ours
// sets) dropped.
constexpr uint8_t WithoutBlink(uint8_t attribute) { return attribute & 0x7F; }

// `colour` 0 to 15 as the foreground; the background is kept.
constexpr uint8_t WithForeground(uint8_t attribute, uint8_t colour) {
    return static_cast<uint8_t>((attribute & 0xF0) | ForegroundOf(colour));
}

// `colour` mod 8 as the background; the foreground is kept.
constexpr uint8_t WithBackground(uint8_t attribute, uint8_t colour) {
    return static_cast<uint8_t>(((colour & 0x07) << 4) | ForegroundOf(attribute));
}

}  // namespace platform
