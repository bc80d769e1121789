#include "preview/mask_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "preview/blend_bytes.h"

namespace {

// Weights are coverage x opacity in 1/16384ths: 1.0 still fits a signed
// 16-bit lane, which lets the blends below run on 16-bit vectors.
constexpr int kWeightBits = 14;
constexpr double kWeightOne = 1 << kWeightBits;
constexpr std::int16_t kWeightFull = 1 << kWeightBits;  // the colour replaces what lies below
constexpr int kRowBytes = kMaskWidth * 3;

}  // namespace

double opacity_of(int opacity_byte) {
    return std::min(opacity_byte / double(kOpacityScale), 1.0);
}

MASK_BLENDER::MASK_BLENDER(std::uint32_t colour, int opacity_byte) {
    const double opacity = opacity_of(opacity_byte);
    visible_ = opacity > 0;
    for (int c = 0; c < 256; ++c) {
        weight_[c] = std::int16_t(std::lround(c / 255.0 * opacity * kWeightOne));
        const std::uint64_t w = std::uint16_t(weight_[c]);
        weight3_[c] = w | (w << 16) | (w << 32);
    }
    for (int x = 0; x < kMaskWidth; ++x) {
        // The frame stores blue, green, red; the colour packs red lowest.
        colours_[3 * x] = std::int16_t((colour >> 16) & 0xFF);
        colours_[3 * x + 1] = std::int16_t((colour >> 8) & 0xFF);
        colours_[3 * x + 2] = std::int16_t(colour & 0xFF);
    }
    for (int i = 0; i < kRowBytes; ++i) solid_[i] = std::uint8_t(colours_[i]);
}

void MASK_BLENDER::blend_rows(IMAGE& frame, const DECODED_MASK& mask, int first, int end) const {
    if (!visible_) return;
    const BLEND_VARIANT& blend = best_blend_variant();
    std::int16_t weights[kRowBytes + 4];  // room for the last 8-byte store

    // Pixels [from, to) of a row, one weight per pixel.
    auto blend_pixels = [&](std::uint8_t* row, const std::uint8_t* coverage, int from, int to) {
        if (to <= from) return;
        for (int x = from; x < to; ++x)
            std::memcpy(weights + 3 * (x - from), &weight3_[coverage[x]], 8);
        blend.bytes(row + 3 * from, colours_, weights, 3 * (to - from));
    };

    const int end_row = std::min({mask.end_row, frame.height, end});
    for (int y = std::max(mask.first_row, first); y < end_row; ++y) {
        const ROW_EXTENT extent = mask.rows[y];
        const int end_column = std::min<int>(extent.end, frame.width);
        if (end_column <= extent.begin) continue;
        std::uint8_t* row = frame.row(y);
        const std::uint8_t* coverage = mask.row(y);
        // Long runs are blended whole (or skipped, for coverage 0); the
        // stretches between them pixel by pixel.
        int x = extent.begin;
        for (std::uint32_t s = mask.span_start[y]; s < mask.span_start[y + 1]; ++s) {
            const MASK_SPAN& span = mask.spans[s];
            const int span_end = std::min(span.begin + span.length, end_column);
            if (span_end <= x) continue;
            blend_pixels(row, coverage, x, span.begin);
            const int from = std::max<int>(span.begin, x);
            const std::int16_t w = weight_[span.value];
            if (w == kWeightFull)
                std::memcpy(row + 3 * from, solid_, 3 * std::size_t(span_end - from));
            else if (w != 0)
                blend.evenly(row + 3 * from, colours_, w, 3 * (span_end - from));
            x = span_end;
        }
        blend_pixels(row, coverage, x, end_column);
    }
}

void blend_mask(IMAGE& frame, const DECODED_MASK& mask, std::uint32_t colour, int opacity_byte) {
    MASK_BLENDER(colour, opacity_byte).blend_rows(frame, mask, 0, frame.height);
}
