#include "preview/blend_bytes.h"

namespace {

// (colour - out) is scaled by 64 before the high-half multiply, so that the
// product keeps four bits below the point for rounding: 64 x 2^14 / 2^16 = 16.
constexpr int kDifferenceShift = 6;
constexpr int kFractionBits = 4;

// Written in the form compilers turn into a 16-bit high-half vector multiply.
[[gnu::always_inline]] inline std::uint8_t mix(std::uint8_t out, std::int16_t colour,
                                               std::int16_t weight) {
    const std::int16_t difference = std::int16_t((colour - out) << kDifferenceShift);
    const std::int16_t scaled = std::int16_t((std::int32_t(difference) * weight) >> 16);
    return std::uint8_t(out + ((scaled + (1 << (kFractionBits - 1))) >> kFractionBits));
}

// The loops are inlined into each variant, so each is vectorised for its
// own instruction set.
[[gnu::always_inline]] inline void bytes_loop(std::uint8_t* out, const std::int16_t* colour,
                                              const std::int16_t* weight, int bytes) {
    for (int j = 0; j < bytes; ++j) out[j] = mix(out[j], colour[j], weight[j]);
}
[[gnu::always_inline]] inline void evenly_loop(std::uint8_t* out, const std::int16_t* colour,
                                               std::int16_t weight, int bytes) {
    for (int j = 0; j < bytes; ++j) out[j] = mix(out[j], colour[j], weight);
}

void bytes_plain(std::uint8_t* out, const std::int16_t* colour, const std::int16_t* weight,
                 int bytes) {
    bytes_loop(out, colour, weight, bytes);
}
void evenly_plain(std::uint8_t* out, const std::int16_t* colour, std::int16_t weight, int bytes) {
    evenly_loop(out, colour, weight, bytes);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void bytes_avx2(std::uint8_t* out, const std::int16_t* colour,
                                        const std::int16_t* weight, int bytes) {
    bytes_loop(out, colour, weight, bytes);
}
[[gnu::target("avx2")]] void evenly_avx2(std::uint8_t* out, const std::int16_t* colour,
                                         std::int16_t weight, int bytes) {
    evenly_loop(out, colour, weight, bytes);
}
#endif

}  // namespace

std::vector<BLEND_VARIANT> blend_variants() {
    std::vector<BLEND_VARIANT> variants{{"plain", bytes_plain, evenly_plain}};
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) variants.push_back({"avx2", bytes_avx2, evenly_avx2});
#endif
    return variants;
}

const BLEND_VARIANT& best_blend_variant() {
    static const BLEND_VARIANT best = blend_variants().back();
    return best;
}
