/*
 * Lays out, frees and copies rasters whose rows lie rowstride bytes apart. init fixes the layout
 * that row and at rely on, blit clips and copies row by row, and colour_image builds a 3-channel
 * picture whose stride comes from padded_rowstride.
 */
#include "base/image.h"

#include <algorithm>
#include <cstring>

void IMAGE::init(int w, int h, int c, int stride) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    channels = std::max(c, 0);
    rowstride = std::max(stride, width * channels);
    pixels.assign(static_cast<size_t>(height) * rowstride, 0);
}

void IMAGE::release() {
    pixels.clear();
    pixels.shrink_to_fit();
    width = height = rowstride = channels = 0;
}

void IMAGE::blit(const IMAGE& src, int x, int y) {
    if (src.channels != channels) return;
    // Clip the source rectangle to both pictures.
    int sx0 = std::max(0, -x);
    int sy0 = std::max(0, -y);
    // For example, a source 10 wide placed at x = -3 in a picture 8 wide gives sx0 = 3 and sx1 =
    // 10, so source columns 3 to 9 land in columns 0 to 6.
    int sx1 = std::min(src.width, width - x);
    int sy1 = std::min(src.height, height - y);
    if (sx0 >= sx1 || sy0 >= sy1) return;
    size_t bytes = static_cast<size_t>(sx1 - sx0) * channels;
    for (int sy = sy0; sy < sy1; ++sy) {
        std::memcpy(row(sy + y) + static_cast<size_t>(sx0 + x) * channels,
                    src.row(sy) + static_cast<size_t>(sx0) * channels, bytes);
    }
}

int padded_rowstride(int width) {
    return (std::max(width, 0) * 3 + 3) & ~3;
}

IMAGE colour_image(int width, int height) {
    IMAGE image;
    image.init(width, height, 3, padded_rowstride(width));
    return image;
}
