/*
 * Draws decimal numbers into a colour IMAGE from a built-in 5 x 7 bitmap font. number_width
 * measures the same layout that draw_number paints, so callers can size a box before drawing.
 */
#include "preview/digit_font.h"

#include <string>

namespace {

// 5 x 7 glyphs, one byte per row, bit 4 the leftmost pixel.
constexpr std::uint8_t kGlyphs[10][kDigitHeight] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
};

// Each pixel is tested against the image edges, so squares partly or wholly outside are cut.
void fill_square(IMAGE& image, int x, int y, int size, const std::uint8_t bgr[3]) {
    for (int yy = y; yy < y + size; ++yy) {
        if (yy < 0 || yy >= image.height) continue;
        for (int xx = x; xx < x + size; ++xx) {
            if (xx < 0 || xx >= image.width) continue;
            std::uint8_t* p = image.at(xx, yy);
            p[0] = bgr[0];
            p[1] = bgr[1];
            p[2] = bgr[2];
        }
    }
}

}  // namespace

int number_width(int number, int scale) {
    const int digits = int(std::to_string(number).size());
    // The gap falls only between digits: 123 at scale 2 is (3 x 6 - 1) x 2 = 34 pixels.
    return (digits * (kDigitWidth + kDigitGap) - kDigitGap) * scale;
}

void draw_number(IMAGE& image, int x, int y, int number, int scale, const std::uint8_t bgr[3]) {
    for (char c : std::to_string(number)) {
        const std::uint8_t* glyph = kGlyphs[c - '0'];
        for (int row = 0; row < kDigitHeight; ++row)
            for (int col = 0; col < kDigitWidth; ++col)
                if (glyph[row] & (0x10 >> col))
                    fill_square(image, x + col * scale, y + row * scale, scale, bgr);
        x += (kDigitWidth + kDigitGap) * scale;
    }
}
