#include "preview/digit_font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The frame numbers of a contact sheet must read as those numbers: the ten
// digits as drawn, one font pixel a character.
TEST(DigitFont, DrawsTheTenDigitsAsTheyRead) {
    const char* const expected[kDigitHeight] = {
        ".###. ..#.. .###. ##### ...#. ##### ..##. ##### .###. .###.",
        "#...# .##.. #...# ...#. ..##. #.... .#... ....# #...# #...#",
        "#..## ..#.. ....# ..#.. .#.#. ####. #.... ...#. #...# #...#",
        "#.#.# ..#.. ...#. ...#. #..#. ....# ####. ..#.. .###. .####",
        "##..# ..#.. ..#.. ....# ##### ....# #...# .#... #...# ....#",
        "#...# ..#.. .#... #...# ...#. #...# #...# .#... #...# ...#.",
        ".###. .###. ##### .###. ...#. .###. .###. .#... .###. .##..",
    };
    constexpr std::uint8_t kInk[3] = {1, 2, 3};
    const int width = number_width(1234567890, 1);
    ASSERT_EQ(width, 10 * (kDigitWidth + kDigitGap) - kDigitGap);
    IMAGE image = colour_image(width, kDigitHeight);
    draw_number(image, 0, 0, 1234567890, 1, kInk);
    // Reorder the drawing's digits 1..9, 0 to the table's 0..9.
    for (int row = 0; row < kDigitHeight; ++row) {
        std::string drawn;
        for (int digit = 0; digit < 10; ++digit) {
            const int at = (digit == 0 ? 9 : digit - 1) * (kDigitWidth + kDigitGap);
            if (digit > 0) drawn += ' ';
            for (int col = 0; col < kDigitWidth; ++col) {
                const std::uint8_t* p = image.at(at + col, row);
                drawn += p[0] == 1 && p[1] == 2 && p[2] == 3 ? '#' : '.';
            }
        }
        EXPECT_EQ(drawn, expected[row]) << "row " << row;
    }
}

TEST(DigitFont, ScalesAndClipsToThePicture) {
    constexpr std::uint8_t kInk[3] = {9, 9, 9};
    IMAGE image = colour_image(8, 8);
    draw_number(image, -3, 2, 7, 3, kInk);  // "7" at 3 x 3 per font pixel, partly outside
    // The top row of a 7 is full: columns -3 .. 11 of rows 2 .. 4, clipped to 0 .. 7.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(image.at(x, 2)[0], 9) << x;
    EXPECT_EQ(image.at(0, 1)[0], 0);
    EXPECT_EQ(image.at(0, 5)[0], 0);  // second row: only the rightmost font pixel
    EXPECT_EQ(number_width(7, 3), 15);
}

}  // namespace
