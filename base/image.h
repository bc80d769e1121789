#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A raster picture in memory: 1 channel for coverage masks, 3 (blue, green,
// red) for colour pictures, whose rows are padded to 4 bytes as the display
// of a 24-bit picture expects.  Row 0 is the top row.
struct IMAGE {
    int width = 0;
    int height = 0;
    int rowstride = 0;  // bytes from one row to the next
    int channels = 0;
    std::vector<uint8_t> pixels;  // height * rowstride bytes

    // Sets the four numbers and allocates the pixels (cleared to 0).  Negative
    // sizes count as 0, and a rowstride too short for one row is widened to
    // width * channels, so rows never overlap.
    void init(int width, int height, int channels, int rowstride);
    // Frees the pixels; the picture is then 0 x 0.
    void release();
    // Copies src with its top-left corner at (x, y), clipped to both pictures.
    // Pictures with different channel counts are not copied.
    void blit(const IMAGE& src, int x, int y);

    uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * rowstride; }
    const uint8_t* row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * rowstride;
    }
    // The first byte of pixel (x, y).
    uint8_t* at(int x, int y) { return row(y) + static_cast<std::size_t>(x) * channels; }
    const uint8_t* at(int x, int y) const {
        return row(y) + static_cast<std::size_t>(x) * channels;
    }
};

// A rectangle of pixels: columns x0 .. x1-1 of rows y0 .. y1-1.
struct PIXEL_BOX {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The rowstride of a 3-channel picture: 3 * width rounded up to 4 bytes.
int padded_rowstride(int width);

// A black 3-channel picture with padded rows.
IMAGE colour_image(int width, int height);
