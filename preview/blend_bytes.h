#pragma once

#include <cstdint>
#include <vector>

// The inner loops of the mask blend: out + (colour - out) x weight / 2^14 for
// each byte of a row, rounded to nearest.  They are built once plainly and
// once for each wider instruction set, and the blend takes the widest one the
// processor runs; all give the same bytes.

// Bytes of a row (3 per pixel), each with its own weight.
using BLEND_BYTES = void (*)(std::uint8_t* out, const std::int16_t* colour,
                             const std::int16_t* weight, int bytes);
// Bytes of a row that share one weight: a run of equal coverage.
using BLEND_BYTES_EVENLY = void (*)(std::uint8_t* out, const std::int16_t* colour,
                                    std::int16_t weight, int bytes);

struct BLEND_VARIANT {
    const char* name;  // "plain", "avx2"
    BLEND_BYTES bytes;
    BLEND_BYTES_EVENLY evenly;
};

// The variants this processor can run, the plain one first.
std::vector<BLEND_VARIANT> blend_variants();

// The widest of them.
const BLEND_VARIANT& best_blend_variant();
