// DOS memory blocks (INT 21h AH=48h, 49h, 4Ah): taken, resized, given back, and the
// largest DOS still has. Sizes are in paragraphs of 16 bytes.
#pragma once

#include <cstdint>

namespace dos {

enum class Placement : uint8_t { kLowest, kHighest };

// A block of `paragraphs`; kHighest takes it from the top of memory (last fit), so
// that a block taken the lowest way can grow in place. 0 when DOS has none that size.
uint16_t TakeDosBlock(uint16_t paragraphs, Placement placement);
// Grows or shrinks the block in place; false when DOS cannot grow it that far.
bool ResizeDosBlock(uint16_t segment, uint16_t paragraphs);
void GiveBackDosBlock(uint16_t segment);
// The largest block DOS could give now.
uint16_t LargestDosBlock();
// The most paragraphs the block of `paragraphs` could grow to in place now; it keeps
// its size.
uint16_t LargestResize(uint16_t segment, uint16_t paragraphs);

constexpr uint32_t LinearAddress(uint16_t segment) { return uint32_t{segment} << 4; }
constexpr uint16_t ParagraphsFor(uint32_t bytes) { return static_cast<uint16_t>((bytes + 15) >> 4); }

}  // namespace dos
