#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A colour picture: rows top first, 3 bytes per pixel in red, green, blue
// order, no padding between rows.
struct RGB_IMAGE {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RGB_IMAGE() = default;
    RGB_IMAGE(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h * 3) {}

    std::uint8_t* row(int y) { return pixels.data() + std::size_t(y) * width * 3; }
    const std::uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * width * 3; }
    std::uint8_t* at(int x, int y) { return row(y) + std::size_t(x) * 3; }
    const std::uint8_t* at(int x, int y) const { return row(y) + std::size_t(x) * 3; }
};

// `source` placed with its top-left corner at (0, 0) on a black picture of
// the given size: larger sources are clipped, smaller ones padded.
RGB_IMAGE place_on_black(const RGB_IMAGE& source, int width, int height);

// Half size, each pixel the rounded mean of a 2 x 2 block.
RGB_IMAGE half_size(const RGB_IMAGE& source);
