/*
 * Builds new RGB pictures from old ones: one copies a picture onto a black canvas of any size, the
 * other halves it by averaging 2 x 2 blocks.
 */
#include "preview/rgb_image.h"

#include <algorithm>
#include <cstring>

RGB_IMAGE place_on_black(const RGB_IMAGE& source, int width, int height) {
    RGB_IMAGE out(width, height);
    // Only the overlap is copied; the other bytes keep the zeros the constructor gave, which is
    // the black.
    const int w = std::min(width, source.width);
    const int h = std::min(height, source.height);
    for (int y = 0; y < h; ++y) std::memcpy(out.row(y), source.row(y), std::size_t(w) * 3);
    return out;
}

RGB_IMAGE half_size(const RGB_IMAGE& source) {
    // Odd sizes round down, dropping the last column or row: 5 x 3 gives 2 x 1.
    RGB_IMAGE out(source.width / 2, source.height / 2);
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* a = source.row(2 * y);
        const std::uint8_t* b = source.row(2 * y + 1);
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < out.width * 3; x += 3) {
            const int s = 2 * x;  // first byte of the source pair
            for (int c = 0; c < 3; ++c)
                dst[x + c] =
                    std::uint8_t((a[s + c] + a[s + 3 + c] + b[s + c] + b[s + 3 + c] + 2) / 4);
        }
    }
    return out;
}
