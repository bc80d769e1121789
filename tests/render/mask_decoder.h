#pragma once

// Decodes packed masks the way the briefing player does, so tests can check
// the packer by round trip.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DECODED_MASK {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height
    size_t size = 0;              // packed bytes used
};

// Decodes one row's tokens (after its length word) into width pixels.
// Returns an empty string or what is wrong.
inline std::string decode_row(const uint8_t* tokens, size_t length, int width, uint8_t* pixels) {
    size_t i = 0;
    int x = 0;
    while (i < length) {
        uint8_t t = tokens[i++];
        int n = t & 127;
        if (n == 0) return "token of 0 pixels";
        if (x + n > width) return "row longer than the width";
        if (t & 128) {
            if (i >= length) return "run without its value";
            uint8_t v = tokens[i++];
            for (int k = 0; k < n; ++k) pixels[x++] = v;
        } else {
            if (i + n > length) return "literal cut short";
            for (int k = 0; k < n; ++k) pixels[x++] = tokens[i++];
        }
    }
    for (; x < width; ++x) pixels[x] = 0;
    return {};
}

// Decodes the packed mask at data (n bytes available).
inline std::string decode_mask(const uint8_t* data, size_t n, DECODED_MASK& out) {
    auto u16 = [&](size_t at) { return static_cast<int>(data[at] | (data[at + 1] << 8)); };
    if (n < 9) return "shorter than the header";
    if (u16(0) != 0 || u16(2) != 0) return "header words not 0";
    if (data[8] != 0xA1) return "wrong type byte";
    out.width = u16(4);
    out.height = u16(6);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    size_t at = 9;
    for (int y = 0; y < out.height; ++y) {
        if (at + 2 > n) return "row " + std::to_string(y) + " missing";
        size_t length = static_cast<size_t>(u16(at));
        at += 2;
        if (at + length > n) return "row " + std::to_string(y) + " cut short";
        std::string bad = decode_row(data + at, length, out.width,
                                     out.pixels.data() + static_cast<size_t>(y) * out.width);
        if (!bad.empty()) return "row " + std::to_string(y) + ": " + bad;
        at += length;
    }
    out.size = at;
    return {};
}
