/*
 * Checks which frames a contact sheet shows and how it lays them out. sheet_frames spreads frame
 * numbers evenly and keeps both ends. CONTACT_SHEET draws half-size thumbnails in a grid, each
 * labelled with its number in white on black.
 */
#include "preview/contact_sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetFrames, SpreadsFramesEvenlyWithBothEnds) {
    // Twelve frames by default: 0 to 99 in steps of 9. From 0 to 12 there are 13 frames, so one
    // middle frame, 6, is left out. The third argument sets the count.
    EXPECT_EQ(sheet_frames(0, 99),
              (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 99}));
    EXPECT_EQ(sheet_frames(10, 14), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(sheet_frames(5, 5), (std::vector<int>{5}));
    EXPECT_EQ(sheet_frames(0, 12), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(sheet_frames(0, 1000, 3), (std::vector<int>{0, 500, 1000}));
}

TEST(ContactSheet, PlacesHalfSizeFramesInAGridWithTheirNumbers) {
    // Six 768 x 384 frames fit four columns by two rows of 384 x 192 thumbnails, with margins
    // around and between them.
    CONTACT_SHEET sheet(6, 768, 384);
    const IMAGE& image = sheet.image();
    EXPECT_EQ(image.width, 4 * 384 + 5 * kSheetMargin);
    EXPECT_EQ(image.height, 2 * 192 + 3 * kSheetMargin);
    IMAGE frame = colour_image(768, 384);
    for (std::size_t i = 2; i < frame.pixels.size(); i += 3) frame.pixels[i] = 200;  // red
    frame.at(767, 383)[1] = 255;  // one green pixel: a quarter of it in the thumbnail
    // With four columns, slot 5 lands in row 1, column 1.
    sheet.place(5, frame, 1234);  // second row, second column

    const int x0 = kSheetMargin + 384 + kSheetMargin, y0 = 2 * kSheetMargin + 192;
    EXPECT_EQ(image.at(x0 + 200, y0 + 100)[2], 200);
    const std::uint8_t* corner = image.at(x0 + 383, y0 + 191);
    EXPECT_EQ(corner[2], 200);
    EXPECT_EQ(corner[1], 64);  // (255 + 2) / 4
    // The label: black box with white ink at the top-left of the thumbnail.
    int white = 0, black = 0;
    for (int y = y0; y < y0 + 20; ++y)
        for (int x = x0; x < x0 + 50; ++x) {
            const std::uint8_t* p = image.at(x, y);
            white += p[0] == 255 && p[1] == 255 && p[2] == 255;
            black += p[0] == 0 && p[1] == 0 && p[2] == 0;
        }
    EXPECT_GT(white, 50);
    EXPECT_GT(black, 200);
    // The background value 48 shows through a slot that nothing was placed in.
    EXPECT_EQ(image.at(kSheetMargin + 10, kSheetMargin + 10)[0], 48);  // slot 0 still empty
}

}  // namespace
