#pragma once

#include <cstddef>
#include <cstdint>

#include "base/briefing_format.h"
#include "base/image.h"

// Run-length packing of coverage masks for the briefing .dat files.
// Rows wider than this cannot have their length in 16 bits.
constexpr int kMaxPackedWidth = 32767;

// The most bytes one row can take: alternating zero and non-zero pixels cost
// two bytes each, and no token costs more than that per pixel.
constexpr size_t max_packed_row(int width) {
    return 2 + 2 * static_cast<size_t>(width);
}
// The most bytes a whole mask can take (590,601 for 768 x 384).
constexpr size_t max_packed_size(int width, int height) {
    return kMaskHeaderSize + static_cast<size_t>(height) * max_packed_row(width);
}

// Packs one row of width pixels (the 2-byte length, then the tokens) into out,
// which must hold max_packed_row(width) bytes.  Returns the bytes written.
// The caller promises that the pixels before lo and from hi on are 0; they
// are not read, and none at all when lo >= hi.
size_t pack_row(const uint8_t* row, int width, uint8_t* out, int lo, int hi);
inline size_t pack_row(const uint8_t* row, int width, uint8_t* out) {
    return pack_row(row, width, out, 0, width);
}

// Packs a 1-channel mask into out, which must hold
// max_packed_size(mask.width, mask.height) bytes.  Returns the bytes written,
// or 0 when the mask is not 1-channel or larger than a packing can describe.
// With content, the caller promises that every pixel outside that box is 0
// (as draw_mask reports it); those pixels are not read, so an empty box packs
// an empty mask whatever the pixels hold.
size_t pack_mask(const IMAGE& mask, uint8_t* out, const PIXEL_BOX& content);
inline size_t pack_mask(const IMAGE& mask, uint8_t* out) {
    return pack_mask(mask, out, PIXEL_BOX{0, 0, mask.width, mask.height});
}
