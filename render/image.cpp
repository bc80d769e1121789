/*
 * Holds a byte picture whose rows may be wider than their pixels: sizing and zero-filling it,
 * freeing its memory, copying another picture into it with clipping, and building a 40-byte DIB
 * info header for 24-bit top-down rows.
 */
#include "render/image.h"

#include <algorithm>
#include <cstring>

void IMAGE::init(int w, int h, int c, int stride) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    channels = std::max(c, 0);
    // The stride is never below width times channels; a larger one leaves padding at each row's
    // end.
    rowstride = std::max(stride, width * channels);
    pixels.assign(static_cast<size_t>(height) * rowstride, 0);
}

void IMAGE::release() {
    pixels.clear();
    // clear keeps the capacity; shrink_to_fit asks the vector to give it back.
    pixels.shrink_to_fit();
    width = height = rowstride = channels = 0;
}

void IMAGE::blit(const IMAGE& src, int x, int y) {
    if (src.channels != channels) return;
    // Clip the source rectangle to both pictures.
    int sx0 = std::max(0, -x);
    int sy0 = std::max(0, -y);
    int sx1 = std::min(src.width, width - x);
    int sy1 = std::min(src.height, height - y);
    // With x = -3, a source 10 wide and this picture 5 wide: sx0 = 3, sx1 = min(10, 8) = 8, so
    // source columns 3 to 7 land at 0 to 4.
    if (sx0 >= sx1 || sy0 >= sy1) return;
    size_t bytes = static_cast<size_t>(sx1 - sx0) * channels;
    for (int sy = sy0; sy < sy1; ++sy) {
        std::memcpy(row(sy + y) + static_cast<size_t>(sx0 + x) * channels,
                    src.row(sy) + static_cast<size_t>(sx0) * channels, bytes);
    }
}

namespace {
void put32(uint8_t* p, uint32_t v) {
    // Lowest byte first (little-endian), as the header format stores it.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
}  // namespace

std::array<uint8_t, 40> IMAGE::dib_header() const {
    std::array<uint8_t, 40> h{};
    put32(&h[0], 40);                              // header size
    put32(&h[4], static_cast<uint32_t>(width));    // width
    put32(&h[8], static_cast<uint32_t>(-height));  // negative: top-down rows
    put16(&h[12], 1);                              // planes
    put16(&h[14], 24);                             // bits per pixel
    put32(&h[16], 0);                              // no compression
    // The size field uses this picture's own stride.
    put32(&h[20], static_cast<uint32_t>(rowstride) * static_cast<uint32_t>(height));
    return h;  // resolution and palette fields stay 0
}

int padded_rowstride(int width) {
    // Rounds 3 bytes per pixel up to a multiple of 4: width 5 gives 15 bytes, and (15 + 3) & ~3 =
    // 16.
    return (std::max(width, 0) * 3 + 3) & ~3;
}
