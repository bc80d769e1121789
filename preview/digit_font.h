#pragma once

#include <cstdint>

#include "base/image.h"

constexpr int kDigitWidth = 5;  // pixels of one glyph before scaling
constexpr int kDigitHeight = 7;
constexpr int kDigitGap = 1;  // between glyphs, before scaling

// Width in pixels of `number` drawn at `scale`.
int number_width(int number, int scale);

// Draws the decimal digits of `number` (not negative) with their top-left
// corner at (x, y), each font pixel a scale x scale square, clipped to the
// colour picture, in the ink `bgr` (blue, green, red).
void draw_number(IMAGE& image, int x, int y, int number, int scale, const std::uint8_t bgr[3]);
