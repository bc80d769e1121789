#pragma once

// A packer for coverage masks, for the tests only: the previewer reads the
// renderer's files and never writes masks.  It follows the renderer's
// encoding exactly, so the bytes it makes are the bytes the game gets.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/briefing_format.h"

namespace test_encoder {

inline void put_le16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}

inline void flush_literal(std::vector<std::uint8_t>& out, std::vector<std::uint8_t>& pending) {
    std::size_t i = 0;
    while (i < pending.size()) {
        const std::size_t n = std::min<std::size_t>(127, pending.size() - i);
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), pending.begin() + i, pending.begin() + i + n);
        i += n;
    }
    pending.clear();
}

// The tokens of one row (without its length).
inline std::vector<std::uint8_t> encode_row_tokens(const std::uint8_t* px, int width) {
    std::vector<std::uint8_t> out;
    int end = width;
    while (end > 0 && px[end - 1] == 0) --end;
    std::vector<std::uint8_t> pending;
    int i = 0;
    while (i < end) {
        int j = i + 1;
        while (j < end && px[j] == px[i]) ++j;
        int length = j - i;
        const std::uint8_t value = px[i];
        if (value == 0 || length >= 2) {
            flush_literal(out, pending);
            while (length > 127) {
                out.push_back(0x80 | 127);
                out.push_back(value);
                length -= 127;
            }
            out.push_back(std::uint8_t(0x80 | length));
            out.push_back(value);
        } else {
            pending.push_back(value);
        }
        i = j;
    }
    flush_literal(out, pending);
    return out;
}

// A whole packed mask from 768 x 384 coverage values, rows top first.
inline std::vector<std::uint8_t> encode_mask(const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> out;
    put_le16(out, 0);
    put_le16(out, 0);
    put_le16(out, kMaskWidth);
    put_le16(out, kMaskHeight);
    out.push_back(kMaskType);
    for (int y = 0; y < kMaskHeight; ++y) {
        const auto tokens =
            encode_row_tokens(pixels.data() + std::size_t(y) * kMaskWidth, kMaskWidth);
        put_le16(out, unsigned(tokens.size()));
        out.insert(out.end(), tokens.begin(), tokens.end());
    }
    return out;
}

// Coverage values of a filled rectangle [x0, x1) x [y0, y1) with `value`.
inline std::vector<std::uint8_t> rectangle_mask(int x0, int y0, int x1, int y1,
                                                std::uint8_t value = 255) {
    std::vector<std::uint8_t> pixels(kMaskPixels, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels[std::size_t(y) * kMaskWidth + x] = value;
    return pixels;
}

}  // namespace test_encoder
