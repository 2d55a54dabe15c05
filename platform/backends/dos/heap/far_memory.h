// Bytes to and from DOS memory outside the data segment: a linear address of the
// arena becomes a segment:offset pair, and copies move at most 32 KiB per step.
#pragma once

#include <cstdint>

namespace dos {

// `count` bytes from the data segment to the far linear address `target`.
void CopyToFar(uint32_t target, const void* bytes, uint32_t count);
// `count` bytes from the far linear address `source` into the data segment.
void CopyFromFar(uint32_t source, void* bytes, uint32_t count);
// `count` bytes between two far linear addresses whose ranges do not overlap.
void CopyFarToFar(uint32_t target, uint32_t source, uint32_t count);

}  // namespace dos
