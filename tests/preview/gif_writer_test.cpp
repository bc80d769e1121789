/*
 * Checks the GIF writer's fixed palette and per-frame delays, then writes seven frames and reads
 * them back with giflib. The palette is a 6 × 7 × 6 colour cube, and gif_palette_index maps any
 * colour to its nearest entry. The round trip stacks each stored image at its own position onto a
 * canvas, as a viewer would. It checks that the result equals the palette indices of the written
 * pictures, that delays follow the 3, 3, 4 pattern, and that frames after the first store only a
 * part of the screen.
 */
#include "preview/gif_writer.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include "briefing_fixture.h"

namespace {

// Pixels are stored blue, green, red from byte 0, the order the GIF tests read them in.
IMAGE filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    IMAGE image = colour_image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    return image;
}

TEST(GifPalette, MapsCubeColoursToThemselvesAndOthersToTheNearest) {
    std::uint8_t rgb[3];
    // All 252 cube entries must map back to their own index.
    for (int i = 0; i < 6 * 7 * 6; ++i) {
        gif_palette_colour(i, rgb);
        EXPECT_EQ(gif_palette_index(rgb[0], rgb[1], rgb[2]), i);
    }
    // Red has six levels and green seven, so (250, 120, 3) rounds to the nearest levels 255, 128
    // and 0.
    gif_palette_colour(gif_palette_index(250, 120, 3), rgb);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 128);  // green has seven levels: 0, 43, 85, 128, ...
    EXPECT_EQ(rgb[2], 0);
    // GIF delays count hundredths of a second, so three frames take 10 hundredths in total.
    EXPECT_EQ(gif_frame_delay(0) + gif_frame_delay(1) + gif_frame_delay(2),
              10);  // 3 frames, 1/10 s
}

// The GIF read back holds one image per frame with the 3, 3, 4 delays, and
// the frames, laid one over the other, give the pictures written.
TEST(GifWriter, WritesOneImagePerFrameThatReadBackAsThePictures) {
    TEMP_DIR dir;
    const fs::path path = dir.path() / "anim.gif";
    std::vector<IMAGE> frames;
    for (int f = 0; f < 7; ++f) {
        IMAGE frame = filled(40, 20, 0, 0, 0);
        if (f != 4) {  // frame 4 repeats frame 3: an image of its own all the same
            for (int y = 5; y < 9; ++y)
                for (int x = 2 * f; x < 2 * f + 6; ++x) frame.at(x, y)[1] = 255;
        } else {
            frame = frames.back();
        }
        frames.push_back(frame);
    }
    COLLECTING_REPORT report;
    GIF_WRITER gif;
    ASSERT_TRUE(gif.open(path, 40, 20, report));
    for (const IMAGE& frame : frames) ASSERT_TRUE(gif.add_frame(frame, report));
    ASSERT_TRUE(gif.close(report));
    EXPECT_TRUE(report.items.empty());

    int error = 0;
    GifFileType* read = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(read, nullptr);
    // DGifSlurp reads every image and its extensions into memory, which the loop below relies on.
    ASSERT_EQ(DGifSlurp(read), GIF_OK);
    ASSERT_EQ(read->ImageCount, 7);
    EXPECT_EQ(read->SWidth, 40);
    EXPECT_EQ(read->SHeight, 20);
    // The canvas starts at −1, which is no palette index, so any pixel never drawn fails the
    // comparison.
    std::vector<int> canvas(40 * 20, -1);
    for (int f = 0; f < read->ImageCount; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(read, f, &control), GIF_OK);
        // Frames where f % 3 == 2 (2 and 5) carry 4 and the rest 3, keeping three frames at 10
        // hundredths.
        EXPECT_EQ(control.DelayTime, f % 3 == 2 ? 4 : 3);
        const SavedImage& image = read->SavedImages[f];
        const GifImageDesc& d = image.ImageDesc;
        // Each stored image is a sub-rectangle placed at Left and Top. Earlier pixels outside it
        // remain, so the canvas holds the full picture.
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x)
                canvas[(d.Top + y) * 40 + d.Left + x] = image.RasterBits[y * d.Width + x];
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::uint8_t* p = frames[f].at(x, y);
                ASSERT_EQ(canvas[y * 40 + x], gif_palette_index(p[0], p[1], p[2])) << x << "," << y;
            }
        if (f > 0) {
            EXPECT_LT(d.Width * d.Height, 40 * 20);  // only what changed
        }
    }
    DGifCloseFile(read, &error);
}

TEST(GifWriter, ReportsAFileThatCannotBeCreated) {
    COLLECTING_REPORT report;
    GIF_WRITER gif;
    // The directory does not exist, so open must fail, with one report item naming the path it
    // could not create.
    EXPECT_FALSE(gif.open("/nonexistent-dir/x.gif", 10, 10, report));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, "/nonexistent-dir/x.gif");
}

}  // namespace
