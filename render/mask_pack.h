#pragma once

#include <cstddef>
#include <cstdint>

#include "base/briefing_format.h"
#include "base/image.h"

// Run-length packing of coverage masks for the briefing .dat files.
// Rows wider than this cannot have their length in 16 bits.
constexpr int kMaxPackedWidth = 32767;
// The header holds the height in 16 bits.
constexpr int kMaxPackedHeight = 0xFFFF;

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

// Writes the header of a width x height mask; returns kMaskHeaderSize.
size_t pack_header(int width, int height, uint8_t* out);

// Packs one row handed over as stretches of equal pixels, left to right,
// into exactly the bytes pack_row makes of the same pixels.  A stretch may
// be empty or hold the value of the one before.  out must hold
// max_packed_row(width) bytes.
class ROW_PACKER {
  public:
    explicit ROW_PACKER(uint8_t* out) : out_(out), o_(out + 2) {}

    void add(uint8_t value, int count) {
        if (count <= 0) return;
        if (value != value_) {
            put_stretch();
            value_ = value;
            count_ = 0;
        }
        count_ += count;
    }

    // Writes the row's length; returns the bytes written.
    size_t finish();

  private:
    // Writes the pending stretch: a run, or one more pixel of a literal.
    void put_stretch();
    void close_literal() {
        if (literal_ > 0) *literal_count_ = static_cast<uint8_t>(literal_);
        literal_ = 0;
    }

    uint8_t* out_;
    uint8_t* o_;
    uint8_t value_ = 0;  // the pending stretch, not yet written
    long count_ = 0;
    uint8_t* literal_count_ = nullptr;  // the open literal token's count byte
    int literal_ = 0;                   // pixels in the open literal token
};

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
