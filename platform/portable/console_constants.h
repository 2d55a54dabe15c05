// The bytes and figures of the PC text console that the backends and the core share:
// the controls a write acts on, the colour a screen starts in, the PC screen's size.
#pragma once

#include <cstdint>

namespace platform {

// Controls in text written to the screen; every other byte is a glyph.
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kBell = 7;
// What EndLine writes.
inline constexpr char kLineEnd[2] = {kCarriageReturn, kLineFeed};

// Light grey on black, the attribute of a fresh screen.
constexpr uint8_t kLightGreyOnBlack = 0x07;

// The PC's colour text screen; a host screen without a terminal has this size too.
constexpr uint8_t kPcScreenColumns = 80;
constexpr uint8_t kPcScreenRows = 25;

}  // namespace platform
