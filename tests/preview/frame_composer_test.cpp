/*
 * Checks blending of decoded coverage masks into images whose pixels are stored blue, green, red,
 * and checks the frame composer that draws every shape of a briefing frame. Masks are packed with
 * the test encoder and decoded back with read_mask, and pixels are compared against a
 * floating-point form of the blend rule, where the opacity byte is divided by 204 and capped at 1.
 * A fixture writes two parts to a temporary directory with PART_BUILDER and loads them as a
 * briefing. The composer tests then check composed pixels, the mask cache's decode and buffer
 * counts, drawing over a background, and the report for a damaged mask.
 */
#include "preview/frame_composer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "briefing_fixture.h"
#include "preview/mask_blend.h"

namespace {

using test_encoder::rectangle_mask;

// Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;

// Packs coverage values and reads them back, so blend tests use the same DECODED_MASK type the
// composer decodes. A failed read is recorded as a test failure, but the mask is still returned.
DECODED_MASK decoded(const std::vector<std::uint8_t>& pixels) {
    const auto packed = test_encoder::encode_mask(pixels);
    DECODED_MASK mask;
    EXPECT_TRUE(read_mask(packed, 0, &mask).ok());
    return mask;
}

// out + (colour - out) x coverage / 255 x opacity, in floating point.
double exact(double out, int colour, int cov, int opacity_byte) {
    // The factor saturates at byte 204, so 102 gives 0.5 and both 204 and 255 give 1.0. For
    // example, out 100, colour 255, coverage 255 and byte 102 give 100 + 155 × 0.5 = 177.5.
    return out + (colour - out) * cov / 255.0 * std::min(opacity_byte / 204.0, 1.0);
}
// std::round rounds halves away from zero, so 177.5 becomes 178, the value the overlap test
// asserts.
double expected(double out, int colour, int cov, int opacity_byte) {
    return std::round(exact(out, colour, cov, opacity_byte));
}

// Byte 0 is blue and byte 2 is red, so a colour whose channels were swapped fails with the channel
// named.
void expect_pixel(const IMAGE& image, int x, int y, int r, int g, int b) {
    const std::uint8_t* p = image.at(x, y);
    EXPECT_EQ(p[2], r) << "red at " << x << "," << y;
    EXPECT_EQ(p[1], g) << "green at " << x << "," << y;
    EXPECT_EQ(p[0], b) << "blue at " << x << "," << y;
}

TEST(BlendMask, OnePixelTakesTheColourInBlueGreenRedOrder) {
    // 0x123456 has three different bytes, so any swap of two channels would show in the result.
    for (auto [colour, r, g, b] :
         {std::tuple{kRed, 255, 0, 0}, std::tuple{kGreen, 0, 255, 0}, std::tuple{kBlue, 0, 0, 255},
          std::tuple{0x123456u, 0x56, 0x34, 0x12}}) {
        IMAGE frame = colour_image(kMaskWidth, kMaskHeight);
        // The rectangle [5,6) × [7,8) covers only pixel (5,7), at full coverage and full opacity.
        // That pixel must take the colour exactly, while the pixels to its left and below stay at
        // the black start.
        blend_mask(frame, decoded(rectangle_mask(5, 7, 6, 8)), colour, kOpacityScale);
        expect_pixel(frame, 5, 7, r, g, b);
        expect_pixel(frame, 4, 7, 0, 0, 0);
        expect_pixel(frame, 5, 8, 0, 0, 0);
    }
}

TEST(BlendMask, OverlappingMasksBlendInOrderWithTheirOpacities) {
    // Red at opacity byte 102 (one half) over a grey background, then blue at
    // coverage 128 and full opacity across part of it.
    const DECODED_MASK red = decoded(rectangle_mask(10, 10, 30, 30, 255));
    // The red square spans 10–30 and the blue one 20–40, so (15,15) is red only, (35,35) is blue
    // only, (25,25) has both, and (50,50) has neither.
    const DECODED_MASK blue = decoded(rectangle_mask(20, 20, 40, 40, 128));
    IMAGE frame = colour_image(kMaskWidth, kMaskHeight);
    std::fill(frame.pixels.begin(), frame.pixels.end(), 100);
    blend_mask(frame, red, kRed, 102);
    // Blue is drawn second, so at (25,25) it blends from the rounded red result rather than from
    // 100.
    blend_mask(frame, blue, kBlue, 204);

    // After the red pass, the red channel is 178 and the green and blue channels are 100 − 100 ×
    // 0.5 = 50. Blue shares g1 because red's blue byte is also 0.
    const double r1 = expected(100, 255, 255, 102), g1 = expected(100, 0, 255, 102);
    EXPECT_EQ(r1, 178);                                      // 100 + 155 / 2 = 177.5, rounded
    expect_pixel(frame, 15, 15, int(r1), int(g1), int(g1));  // red only
    expect_pixel(frame, 35, 35, int(expected(100, 0, 128, 204)), int(expected(100, 0, 128, 204)),
                 int(expected(100, 255, 128, 204)));  // blue only
    expect_pixel(frame, 25, 25, int(expected(r1, 0, 128, 204)), int(expected(g1, 0, 128, 204)),
                 int(expected(g1, 255, 128, 204)));  // blue over red
    expect_pixel(frame, 50, 50, 100, 100, 100);
}

TEST(BlendMask, OpacityByteAbove204IsOpaqueAndZeroLeavesThePicture) {
    const DECODED_MASK mask = decoded(rectangle_mask(0, 0, 4, 4, 200));
    // Steps of 51 cover zero, fractions, exactly 204, and two bytes above the cap.
    for (int opacity : {0, 1, 51, 102, 153, 204, 205, 255}) {
        IMAGE frame = colour_image(kMaskWidth, kMaskHeight);
        std::fill(frame.pixels.begin(), frame.pixels.end(), 40);
        // With a white colour all three channels must come out the same, so one expected value
        // serves for each.
        blend_mask(frame, mask, 0xFFFFFF, opacity);
        const int want = int(expected(40, 255, 200, opacity));
        expect_pixel(frame, 2, 2, want, want, want);
        if (opacity == 0) {
            EXPECT_EQ(want, 40);
        }
        // Bytes 205 and 255 must give what 204 gives, confirming the cap.
        if (opacity > 204) {
            EXPECT_EQ(want, int(expected(40, 255, 200, 204)));
        }
    }
    // opacity_of maps a byte to the same factor the rule uses.
    EXPECT_DOUBLE_EQ(opacity_of(102), 0.5);
    EXPECT_DOUBLE_EQ(opacity_of(255), 1.0);
}

// Every coverage and many opacity bytes, against the floating-point rule:
// the integer blend lands on a nearest value (within the weights' 1/65536).
TEST(BlendMask, IntegerBlendMatchesTheRuleEverywhere) {
    // Steps of 3 visit 86 bytes, including 0, 102, 204 and 255.
    for (int opacity = 0; opacity < 256; opacity += 3) {
        // Row 0 a ramp of single values (blended pixel by pixel), rows 1-4
        // runs of 12 (blended whole).
        std::vector<std::uint8_t> pixels(kMaskPixels, 0);
        for (int c = 0; c < 256; ++c) {
            pixels[c] = std::uint8_t(c);
            // Coverage c fills row 1 + c/64 from column (c % 64) × 12. For example, c = 70 fills
            // row 2, columns 72–83. The 64 runs of 12 fill one row of 768 exactly.
            std::fill_n(pixels.begin() + (1 + c / 64) * kMaskWidth + (c % 64) * 12, 12, c);
        }
        const DECODED_MASK mask = decoded(pixels);
        for (int start : {0, 77, 255}) {
            IMAGE frame = colour_image(kMaskWidth, kMaskHeight);
            // Starting at 0, 77 and 255 tests blends toward brighter, mixed and darker targets.
            std::fill(frame.pixels.begin(), frame.pixels.end(), std::uint8_t(start));
            blend_mask(frame, mask, 0x00FF80, opacity);
            // For i below 256, the check reads coverage c from row 0's ramp. Above that, it reads
            // one pixel inside the run of coverage c, picked by i % 12.
            for (int i = 0; i < 512; ++i) {
                const int c = i % 256;
                const std::uint8_t* p =
                    i < 256 ? frame.at(c, 0) : frame.at((c % 64) * 12 + i % 12, 1 + c / 64);
                // The 0.6 tolerance allows for rounding to the nearest value (0.5) plus the small
                // error of the integer weights.
                ASSERT_NEAR(p[2], exact(start, 0x80, c, opacity), 0.6)
                    << "coverage " << c << " opacity " << opacity << " over " << start;
                ASSERT_NEAR(p[1], exact(start, 0xFF, c, opacity), 0.6);
                ASSERT_NEAR(p[0], exact(start, 0x00, c, opacity), 0.6);
            }
        }
    }
}

class FrameComposerTest : public ::testing::Test {
  protected:
    // Part 0: frames 0-2; shape 0 never moves, shape 1 moves every frame.
    // Part 1: frames 3-4, where both shapes are stored afresh.
    void SetUp() override {
        PART_BUILDER p0;
        const std::size_t still = p0.add_mask(rectangle_mask(0, 0, 10, 10));
        for (int f = 0; f < 3; ++f) {
            const std::size_t moving =
                p0.add_mask(rectangle_mask(100 + 10 * f, 50, 105 + 10 * f, 55));
            // Every frame of part 0 names the same offset for shape 0, which is what lets the
            // cache decode that mask once.
            p0.add_line(0, still, kRed, 204);
            p0.add_line(1, moving, kGreen, 204);
        }
        p0.write(dir.path(), 0);
        PART_BUILDER p1;
        const std::size_t still1 = p1.add_mask(rectangle_mask(0, 0, 10, 10));
        for (int f = 3; f < 5; ++f) {
            const std::size_t moving =
                p1.add_mask(rectangle_mask(100 + 10 * f, 50, 105 + 10 * f, 55));
            // Frame 3 gets 102 × 1 (half opacity) and frame 4 gets 102 × 2 = 204 (full), while the
            // mask stays the same.
            p1.add_line(0, still1, kBlue,
                        102 * (f - 2));  // the colour and opacity may change alone
            p1.add_line(1, moving, kGreen, 204);
        }
        p1.write(dir.path(), 1);
        // Loading fails on bad parts, and the assertion stops each test here before any composing.
        ASSERT_TRUE(load_briefing(dir.path(), briefing, report));
    }

    TEMP_DIR dir;
    BRIEFING briefing;
    COLLECTING_REPORT report;
};

TEST_F(FrameComposerTest, ComposesEveryFrameAcrossPartsAndDecodesUnchangedMasksOnce) {
    ASSERT_EQ(briefing.frame_count(), 5);
    FRAME_COMPOSER composer(briefing);
    IMAGE frame;
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // The same IMAGE is passed each time, so compose must resize and overwrite it rather than
        // draw over the previous frame.
        ASSERT_TRUE(composer.compose(f, frame, report));
        ASSERT_EQ(frame.width, kMaskWidth);
        ASSERT_EQ(frame.height, kMaskHeight);
        // Shape 1's box spans x from 100 + 10f to 105 + 10f. Column 102 + 10f is therefore inside
        // it, and the spot one step further is where the next frame's box would be, which must
        // still be black.
        expect_pixel(frame, 102 + 10 * f, 52, 0, 255, 0);
        expect_pixel(frame, 102 + 10 * (f + 1), 52, 0, 0, 0);
        // Only part 0 draws shape 0 in red; part 1's blue is checked after the loop.
        if (f < 3) expect_pixel(frame, 5, 5, 255, 0, 0);
    }
    expect_pixel(frame, 5, 5, 0, 0, 255);  // frame 4: blue at byte 204
    // Part 0: the still mask once and three moving ones; part 1: one and two.
    EXPECT_EQ(composer.cache().decodes(), 7);
    // No step of composing may raise a problem for a well-formed briefing.
    EXPECT_TRUE(report.items.empty());

    // At half opacity, blue over black is 255 × 0.5 = 127.5, which rounds to 128. Composing out of
    // order must still honour frame 3's own opacity.
    ASSERT_TRUE(composer.compose(3, frame, report));  // back again, out of order
    expect_pixel(frame, 5, 5, 0, 0, 128);
}

TEST_F(FrameComposerTest, LaysTheFramesOverABackgroundClippedOrPadded) {
    // A 20 × 20 background, smaller than the frame, is filled with 60 in every channel.
    IMAGE small = colour_image(20, 20);
    std::fill(small.pixels.begin(), small.pixels.end(), 60);
    FRAME_COMPOSER composer(briefing, &small);
    IMAGE frame;
    ASSERT_TRUE(composer.compose(4, frame, report));
    expect_pixel(frame, 5, 5, 0, 0, 255);
    // (15,15) lies on the background but outside shape 0's 10 × 10 square. (25,25) lies past the
    // background's edge and must be black.
    expect_pixel(frame, 15, 15, 60, 60, 60);  // background
    expect_pixel(frame, 25, 25, 0, 0, 0);     // padding
    ASSERT_TRUE(composer.compose(3, frame, report));
    // Half-opacity blue over 60 gives 60 − 30 = 30 for red and green and 60 + 97.5 = 157.5,
    // rounded to 158, for blue.
    expect_pixel(frame, 5, 5, int(expected(60, 0, 255, 102)), int(expected(60, 0, 255, 102)),
                 int(expected(60, 255, 255, 102)));

    // A background larger than the mask is cut to the mask's size. The bottom-right mask pixel
    // (767,383) shows the background's 9.
    IMAGE large = colour_image(1000, 500);
    std::fill(large.pixels.begin(), large.pixels.end(), 9);
    FRAME_COMPOSER clipped(briefing, &large);
    ASSERT_TRUE(clipped.compose(0, frame, report));
    EXPECT_EQ(frame.width, kMaskWidth);
    expect_pixel(frame, 767, 383, 9, 9, 9);
}

TEST_F(FrameComposerTest, NamesTheIndexLineOfAMaskThatCannotBeDecoded) {
    std::string data = read_file(dir.path() / "part1.dat");
    // The width is a little-endian word at offset 4, so byte 5 is its high byte. Zeroing it turns
    // 768 (0x0300) into 0, which the report must describe.
    data[5] = 0;  // width of the first mask, which shape 0 shows in frames 3 and 4
    write_file(dir.path() / "part1.dat", data);
    ASSERT_TRUE(load_briefing(dir.path(), briefing, report));
    FRAME_COMPOSER composer(briefing);
    IMAGE frame;
    // Frame 2 comes from part 0, so damage in part 1 must not stop it.
    EXPECT_TRUE(composer.compose(2, frame, report));
    EXPECT_FALSE(composer.compose(3, frame, report));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, (dir.path() / "part1.off").string());
    EXPECT_EQ(report.items[0].line, 1);
    EXPECT_NE(report.items[0].text.find("offset 4: mask width is 0"), std::string::npos)
        << report.items[0].text;
    // The briefing has frames 0–4, so 5 must be refused.
    EXPECT_FALSE(composer.compose(5, frame, report));  // past the end
}

}  // namespace

TEST(MaskCache, FramesWithManyShapesStayWithinTheBound) {
    // 200 shapes, each a one-pixel square of its own, in each of two frames:
    // the composer once kept a decoded mask per shape and every buffer it
    // ever used (10,000 shapes took gigabytes).
    constexpr int kShapes = 200;
    TEMP_DIR dir;
    PART_BUILDER part;
    std::vector<std::size_t> offsets;
    for (int i = 0; i < kShapes; ++i)
        offsets.push_back(part.add_mask(rectangle_mask(i, i % 100, i + 1, i % 100 + 1)));
    for (int f = 0; f < 2; ++f)
        for (int i = 0; i < kShapes; ++i) part.add_line(i, offsets[i], kRed, 204);
    part.write(dir.path(), 0);
    BRIEFING briefing;
    COLLECTING_REPORT report;
    ASSERT_TRUE(load_briefing(dir.path(), briefing, report));
    FRAME_COMPOSER composer(briefing);
    IMAGE frame;
    for (int f = 0; f < 2; ++f) {
        ASSERT_TRUE(composer.compose(f, frame, report));
        for (int i = 0; i < kShapes; ++i) expect_pixel(frame, i, i % 100, 255, 0, 0);
        // Frames with more shapes than the cache keeps must still hold at most kMaxKept +
        // kMaxSpare + 1 buffers.
        EXPECT_LE(composer.cache().buffers(), MASK_CACHE::kMaxKept + MASK_CACHE::kMaxSpare + 1);
    }
    // The kept ones are decoded once; the rest in every frame.
    EXPECT_EQ(composer.cache().decodes(), 2 * kShapes - int(MASK_CACHE::kMaxKept));
}
