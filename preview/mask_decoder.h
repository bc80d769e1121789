#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/briefing_format.h"

// Columns [begin, end) of one decoded row hold all its non-zero pixels;
// begin == end for a row with nothing in it.
struct ROW_EXTENT {
    std::uint16_t begin = 0;
    std::uint16_t end = 0;
};

// A stretch of one row where every pixel has the same coverage, taken from
// a run token long enough to be worth blending as a whole.
struct MASK_SPAN {
    std::uint16_t begin = 0;
    std::uint16_t length = 0;
    std::uint8_t value = 0;
};

constexpr int kMinSpan = 8;  // shorter runs blend as fast pixel by pixel

// One expanded 768 x 384 coverage mask, with the extents and long runs that
// let a compositor skip the empty parts of it and blend filled parts whole.
struct DECODED_MASK {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kMaskPixels);
    std::array<ROW_EXTENT, kMaskHeight> rows{};
    int first_row = 0;  // rows [first_row, end_row) are the only ones with content
    int end_row = 0;
    // Runs of at least kMinSpan pixels, row by row and left to right; those
    // of row y are spans[span_start[y]] up to spans[span_start[y + 1]].
    std::vector<MASK_SPAN> spans;
    std::array<std::uint32_t, kMaskHeight + 1> span_start{};

    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * kMaskWidth + x]; }
    const std::uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * kMaskWidth; }
};

struct MASK_PROBLEM {
    std::size_t offset = 0;  // byte offset in the .dat file where the problem lies
    std::string text;
};

struct MASK_READ {
    // Offset just past the mask, or 0 when its rows could not be delimited
    // (bad header, or a row length running past the end of the file).
    std::size_t end = 0;
    std::optional<MASK_PROBLEM> problem;  // the first problem found, if any

    bool ok() const { return !problem; }
};

// Reads the packed mask that starts at `offset` of `data`, checking every
// header field, row length and token.  A bad token spoils only its own row:
// reading goes on with the next row, so `end` is still known and a checker
// can walk on to the next mask.  With `out`, the pixels are expanded into it;
// after a problem its contents are unspecified.
MASK_READ read_mask(std::span<const std::uint8_t> data, std::size_t offset,
                    DECODED_MASK* out = nullptr);

// The bytes of one packed mask as read from its file: data[0] is the file's
// byte at `origin`, where the mask starts.  They run to the mask's end, or to
// the end of the file when the mask claims more than the file holds.
struct MASK_BYTES {
    std::span<const std::uint8_t> data;
    std::size_t origin = 0;
};

// read_mask() of the mask in `bytes`, with offsets in its file, as if the
// whole file had been read.
MASK_READ read_mask(const MASK_BYTES& bytes, DECODED_MASK* out = nullptr);

// Whether the 9 bytes at `header` are the header of a 768 x 384 mask.
bool is_mask_header(const std::uint8_t* header);
