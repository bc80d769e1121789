/*
 * Checks the layout and blitting of IMAGE. colour_image pads each row of three-channel pixels to a
 * multiple of four bytes. blit copies only the part of the source that overlaps the destination,
 * and it leaves everything else alone, row padding included.
 */
#include "base/image.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, ColourRowsArePaddedToFourBytes) {
    const IMAGE pic = colour_image(101, 50);
    EXPECT_EQ(pic.channels, 3);
    // 101 pixels × 3 channels = 303 bytes, rounded up to the next multiple of four: 304.
    EXPECT_EQ(pic.rowstride, 304);
    EXPECT_EQ(pic.pixels.size(), 304u * 50);
    // 100 × 3 = 300 is already a multiple of four, so no padding is added.
    EXPECT_EQ(padded_rowstride(100), 300);
    // at(x, y) is the row start y × rowstride plus x × channels: 49 × 304 + 100 × 3.
    EXPECT_EQ(pic.at(100, 49) - pic.pixels.data(), 49 * 304 + 300);
}

TEST(Image, BlitClipsToBothPictures) {
    IMAGE dst;
    // A one-channel 5 × 4 picture with 8-byte rows, so bytes 5..7 of each row are padding.
    dst.init(5, 4, 1, 8);
    IMAGE src;
    src.init(3, 3, 1, 3);
    // Because the rowstride equals the width, the source rows hold 1 2 3 / 4 5 6 / 7 8 9.
    for (int i = 0; i < 9; ++i) src.pixels[i] = static_cast<uint8_t>(i + 1);
    dst.blit(src, -1, 2);  // only src columns 1..2, rows 0..1 land, at (0..1, 2..3)
    EXPECT_EQ(dst.row(2)[0], 2);
    EXPECT_EQ(dst.row(2)[1], 3);
    EXPECT_EQ(dst.row(3)[0], 5);
    EXPECT_EQ(dst.row(3)[1], 6);
    EXPECT_EQ(dst.row(2)[2], 0);
    EXPECT_EQ(dst.row(1)[0], 0);
    // Only source pixel (0, 0), value 1, fits at destination column 4, row 3.
    dst.blit(src, 4, 3);  // one pixel
    EXPECT_EQ(dst.row(3)[4], 1);
    EXPECT_EQ(dst.row(3)[5], 0);  // padding untouched
    dst.blit(src, 5, 0);          // wholly outside
    dst.blit(src, -3, 0);
    IMAGE colour;
    colour.init(3, 3, 3, 12);
    // The channel counts differ, so the blit writes nothing, as the unchanged row(2)[0] shows.
    dst.blit(colour, 0, 0);  // different channels: nothing
    EXPECT_EQ(dst.row(2)[0], 2);
}

}  // namespace
