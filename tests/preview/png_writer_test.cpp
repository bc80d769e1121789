/*
 * Checks write_png both ways: a picture of odd width is read back with libpng's simplified API and
 * compared channel by channel, and paths that cannot be opened or filled make it return false with
 * one report naming the path.
 */
#include "preview/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "briefing_fixture.h"

namespace {

TEST(PngWriter, WritesAnRgbPictureThatReadsBackTheSame) {
    TEMP_DIR dir;
    IMAGE image = colour_image(37, 11);  // odd width: padded rows must not reach the file
    // i * 7 wraps in uint8_t, so neighbouring channels hold different values and a swapped or
    // shifted channel shows.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = std::uint8_t(i * 7);
    COLLECTING_REPORT report;
    const fs::path path = dir.path() / "p.png";
    ASSERT_TRUE(write_png(path, image, report));
    EXPECT_TRUE(report.items.empty());

    png_image read;
    std::memset(&read, 0, sizeof read);
    // The simplified reader wants a zeroed png_image with its version set before begin_read.
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str())) << read.message;
    EXPECT_EQ(read.width, 37u);
    EXPECT_EQ(read.height, 11u);
    // Asking for RGB lets each pixel be compared with the BGR image by reversing the channel
    // order.
    read.format = PNG_FORMAT_RGB;
    // With RGB and no padding this is 37 × 3 × 11 = 1221 bytes, which the index below assumes.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 37; ++x) {
            const std::uint8_t* bgr = image.at(x, y);
            const std::uint8_t* rgb = &pixels[(std::size_t(y) * 37 + x) * 3];
            ASSERT_EQ(rgb[0], bgr[2]) << x << "," << y;
            ASSERT_EQ(rgb[1], bgr[1]) << x << "," << y;
            ASSERT_EQ(rgb[2], bgr[0]) << x << "," << y;
        }
}

TEST(PngWriter, ReportsFilesThatCannotBeWritten) {
    IMAGE image = colour_image(768, 384);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = std::uint8_t(i * 13);
    // The first path has no folder, so opening fails; /dev/full opens but fails writes for lack of
    // space.
    for (const char* path : {"/nonexistent-dir/p.png", "/dev/full"}) {
        SCOPED_TRACE(path);
        COLLECTING_REPORT report;
        EXPECT_FALSE(write_png(path, image, report));
        ASSERT_EQ(report.items.size(), 1u);
        EXPECT_EQ(report.items[0].file, path);
        // rfind from position 0 matches only at the start, so the text must begin with "cannot".
        EXPECT_EQ(report.items[0].text.rfind("cannot", 0), 0u) << report.items[0].text;
    }
}

}  // namespace
