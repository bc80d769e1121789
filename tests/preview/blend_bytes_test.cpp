/*
 * Checks the byte-blending routines. Each variant that blend_variants offers on this processor
 * must give the same bytes as the first one, "plain", both with a weight for each byte and with
 * one weight shared by all bytes. The plain loop itself is then held to the rule that a weight of
 * 1 << 14 means full colour.
 */
#include "preview/blend_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Every variant the processor runs gives the plain loop's bytes, for lengths
// that end inside and outside a vector and weights from none to full.
TEST(BlendBytes, EveryVariantMatchesThePlainOne) {
    const std::vector<BLEND_VARIANT> variants = blend_variants();
    // The first variant is the reference every other variant is compared with, so it must be the
    // plain loop.
    ASSERT_STREQ(variants.front().name, "plain");
    // A fixed seed makes a failure repeat, and the trace prints the seed.
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255), weight(0, 1 << 14);
    for (int bytes : {1, 3, 15, 16, 17, 31, 32, 33, 95, 2304}) {
        std::vector<std::uint8_t> start(bytes);
        std::vector<std::int16_t> colour(bytes), weights(bytes);
        for (int j = 0; j < bytes; ++j) {
            start[j] = std::uint8_t(byte(random));
            colour[j] = std::int16_t(byte(random));
            // Every seventh byte gets an extreme weight, alternating between the two ends: j = 0
            // and j = 14 get full weight 1 << 14, while j = 7 and j = 21 get 0.
            weights[j] = std::int16_t(j % 7 == 0 ? (j % 2 ? 0 : 1 << 14) : weight(random));
        }
        const std::int16_t even = std::int16_t(weight(random));
        std::vector<std::uint8_t> plain = start, plain_even = start;
        // The reference results are computed once per length, and then every variant, plain
        // included, must reproduce them exactly.
        variants.front().bytes(plain.data(), colour.data(), weights.data(), bytes);
        variants.front().evenly(plain_even.data(), colour.data(), even, bytes);
        for (const BLEND_VARIANT& v : variants) {
            SCOPED_TRACE(std::string(v.name) + ", " + std::to_string(bytes) + " bytes, seed " +
                         std::to_string(seed));
            std::vector<std::uint8_t> out = start, out_even = start;
            v.bytes(out.data(), colour.data(), weights.data(), bytes);
            v.evenly(out_even.data(), colour.data(), even, bytes);
            EXPECT_EQ(out, plain);
            EXPECT_EQ(out_even, plain_even);
        }
    }
}

// The plain loop itself: out + (colour - out) x weight / 2^14, rounded.
TEST(BlendBytes, PlainLoopFollowsTheRule) {
    const BLEND_VARIANT plain = blend_variants().front();
    for (int out = 0; out < 256; out += 5)
        for (int colour = 0; colour < 256; colour += 15)
            for (int w : {0, 1, 4096, 8192, 12000, 16383, 16384}) {
                std::uint8_t byte = std::uint8_t(out);
                const std::int16_t c = std::int16_t(colour), weight = std::int16_t(w);
                plain.bytes(&byte, &c, &weight, 1);
                // The 0.55 tolerance allows rounding to the nearest integer plus a little slack.
                // For example, out 5 towards colour 15 at weight 8192 must give 5 + 10 x 0.5 = 10.
                EXPECT_NEAR(byte, out + (colour - out) * (w / 16384.0), 0.55)
                    << out << " towards " << colour << " by " << w;
            }
}

}  // namespace
