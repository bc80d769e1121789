#include "preview/mask_blend.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeightShift = 16;  // weights are fractions of 1 << 16
constexpr std::int32_t kWeightOne = 1 << kWeightShift;
constexpr std::int32_t kWeightHalf = 1 << (kWeightShift - 1);

inline std::uint8_t mix(std::uint8_t out, int colour, std::int32_t weight) {
    return std::uint8_t(out + (((colour - out) * weight + kWeightHalf) >> kWeightShift));
}

}  // namespace

double opacity_of(int opacity_byte) {
    return std::min(opacity_byte / double(kOpaqueByte), 1.0);
}

void blend_mask(RGB_IMAGE& frame, const DECODED_MASK& mask, std::uint32_t colour,
                int opacity_byte) {
    const double opacity = opacity_of(opacity_byte);
    if (opacity <= 0) return;
    // One weight per coverage value, so the per-pixel work is a table look-up
    // and three multiply-adds.
    std::int32_t weight[256];
    for (int c = 0; c < 256; ++c)
        weight[c] = std::int32_t(std::lround(c / 255.0 * opacity * kWeightOne));
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    const int end_row = std::min(mask.end_row, frame.height);
    for (int y = mask.first_row; y < end_row; ++y) {
        const ROW_EXTENT extent = mask.rows[y];
        const int end = std::min<int>(extent.end, frame.width);
        const std::uint8_t* coverage = mask.row(y);
        std::uint8_t* p = frame.at(extent.begin, y);
        for (int x = extent.begin; x < end; ++x, p += 3) {
            const std::int32_t w = weight[coverage[x]];
            p[0] = mix(p[0], red, w);
            p[1] = mix(p[1], green, w);
            p[2] = mix(p[2], blue, w);
        }
    }
}
