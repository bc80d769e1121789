/*
 * Shrinks a colour picture to half size by averaging each 2 x 2 block byte by byte, rounding to
 * nearest.
 */
#include "preview/half_size.h"

IMAGE half_size(const IMAGE& source) {
    // Odd sizes round down, so a 5 x 3 source gives 2 x 1.
    IMAGE out = colour_image(source.width / 2, source.height / 2);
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
