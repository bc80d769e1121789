#pragma once

#include <cstdint>

#include "base/briefing_format.h"
#include "base/image.h"
#include "preview/mask_decoder.h"

// The opacity an index line's byte stands for: byte / kOpacityScale, at most 1.
double opacity_of(int opacity_byte);

// Lays shapes over a 768 x 384 frame the way the game does:
// out = out + (colour - out) x coverage / 255 x opacity, rounded to nearest.
// `colour` is packed red (bits 0-7), green (8-15), blue (16-23).  Only the
// rows and columns inside a mask's extents are visited.
class MASK_BLENDER {
  public:
    MASK_BLENDER(std::uint32_t colour, int opacity_byte);

    // Blends rows [first, end) of `mask` into the same rows of `frame`.
    void blend_rows(IMAGE& frame, const DECODED_MASK& mask, int first, int end) const;

  private:
    bool visible_;
    std::int16_t weight_[256];              // per coverage value, in 1/16384ths
    std::uint64_t weight3_[256];            // the same three times over, one per colour byte
    std::int16_t colours_[kMaskWidth * 3];  // the colour's bytes, repeated along a row
    std::uint8_t solid_[kMaskWidth * 3];    // the same as bytes, copied where it hides all
};

// One whole mask.
void blend_mask(IMAGE& frame, const DECODED_MASK& mask, std::uint32_t colour, int opacity_byte);
