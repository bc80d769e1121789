/*
 * Tests the mask packer against fixed byte strings, against a plain pixel-by-pixel reference
 * encoder, and against the decoder in mask_decoder.h. Rows are packed three ways: by pack_row, or
 * by ROW_PACKER fed through add and closed by finish. Whole images go through pack_mask,
 * optionally limited by a PIXEL_BOX or a lo..hi content range. A packed row is a little-endian
 * length word and then tokens. A token byte with bit 7 set is a run of its low seven bits of the
 * next value; any other token byte is a literal of that many values. Random tests print their
 * fixed seed so that a failing round can be replayed.
 */
#include "render/mask_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "mask_decoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes pack(const Bytes& row) {
    // The buffer is sized to the worst case, then trimmed to the byte count pack_row returns.
    Bytes out(max_packed_row(static_cast<int>(row.size())));
    out.resize(pack_row(row.data(), static_cast<int>(row.size()), out.data()));
    return out;
}

Bytes repeat(size_t n, uint8_t v) {
    return Bytes(n, v);
}
Bytes counting(size_t n) {  // 1, 2, 3, ...: no zero, no equal neighbours
    Bytes b(n);
    // Values cycle through 1..250, so 250 is followed by 1 and no two neighbours are ever equal.
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(1 + i % 250);
    return b;
}
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes literal_tokens(size_t n) {  // the expected tokens of counting(n)
    Bytes out, values = counting(n);
    // Literals are split into chunks of at most 127 values, so 300 values give 127, 127 and 46.
    for (size_t at = 0; at < n; at += 127) {
        size_t k = std::min<size_t>(127, n - at);
        out.push_back(static_cast<uint8_t>(k));
        out.insert(out.end(), values.begin() + at, values.begin() + at + k);
    }
    return out;
}
Bytes with_length(const Bytes& tokens) {
    // The length goes low byte first, the order in which decode_mask reads its words.
    return cat(
        {{static_cast<uint8_t>(tokens.size()), static_cast<uint8_t>(tokens.size() >> 8)}, tokens});
}

std::string hex(const Bytes& b) {
    std::string s;
    // Four bytes hold two hex digits, a space and the terminating NUL.
    char buf[4];
    for (uint8_t v : b) {
        std::snprintf(buf, sizeof buf, "%02x ", v);
        s += buf;
    }
    return s;
}

// The encoding rules applied pixel by pixel, as plainly as they read.
Bytes reference_pack(const Bytes& row) {
    size_t end = row.size();
    while (end > 0 && row[end - 1] == 0) --end;
    Bytes tokens, literal;
    auto flush = [&] {
        for (size_t at = 0; at < literal.size(); at += 127) {
            size_t k = std::min<size_t>(127, literal.size() - at);
            tokens.push_back(static_cast<uint8_t>(k));
            tokens.insert(tokens.end(), literal.begin() + at, literal.begin() + at + k);
        }
        literal.clear();
    };
    // Each pass takes the maximal stretch i..j of equal values.
    for (size_t i = 0; i < end;) {
        size_t j = i;
        while (j < end && row[j] == row[i]) ++j;
        // Only a lone nonzero value joins the pending literal. Zeros of any count, and repeats of
        // two or more, become run tokens.
        if (row[i] != 0 && j - i == 1) {
            literal.push_back(row[i]);
        } else {
            flush();
            // Long runs are split at 127 because the count must fit in seven bits. For example,
            // 300 becomes 0xFF, 0xFF and then 0x80|46 = 0xAE.
            for (size_t n = j - i; n > 0;) {
                size_t k = std::min<size_t>(127, n);
                tokens.push_back(static_cast<uint8_t>(0x80 | k));
                tokens.push_back(row[i]);
                n -= k;
            }
        }
        i = j;
    }
    flush();
    return with_length(tokens);
}

struct RowCase {
    const char* name;
    Bytes row;
    Bytes expected;  // length word and tokens
};

TEST(PackRow, EncodesRowsByteExactly) {
    const RowCase cases[] = {
        {"worked row 1",
         {0, 0, 0, 0, 5, 5, 5, 5, 5, 1, 2, 3, 0, 0, 0, 0},
         {8, 0, 0x84, 0x00, 0x85, 0x05, 0x03, 0x01, 0x02, 0x03}},
        {"worked row 2",
         {5, 5, 1, 2, 2, 2, 0, 3},
         {10, 0, 0x82, 0x05, 0x01, 0x01, 0x83, 0x02, 0x81, 0x00, 0x01, 0x03}},
        {"all zero", repeat(768, 0), {0, 0}},
        {"one pixel at the end", cat({repeat(767, 0), {9}}),
         with_length({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0x85, 0, 1, 9})},
        {"run of 127", repeat(127, 9), with_length({0xFF, 9})},
        {"run of 128", repeat(128, 9), with_length({0xFF, 9, 0x81, 9})},
        {"run of 300", repeat(300, 9), with_length({0xFF, 9, 0xFF, 9, 0xAE, 9})},
        {"run of two", {7, 7}, with_length({0x82, 7})},
        {"literal of 127", counting(127), with_length(literal_tokens(127))},
        {"literal of 128", counting(128), with_length(literal_tokens(128))},
        {"literal of 300", counting(300), with_length(literal_tokens(300))},
        {"single zero between values", {1, 0, 2}, with_length({0x01, 1, 0x81, 0, 0x01, 2})},
        {"literal ends before a run", {1, 2, 3, 3}, with_length({0x02, 1, 2, 0x82, 3})},
        {"trailing zeros dropped after a run", cat({repeat(10, 255), repeat(20, 0)}),
         with_length({0x8A, 255})},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the packer and the reference must match the hand-written bytes, so a wrong
        // expectation cannot pass through agreement alone.
        EXPECT_EQ(hex(pack(c.row)), hex(c.expected));
        EXPECT_EQ(hex(reference_pack(c.row)), hex(c.expected)) << "the reference encoder";
    }
}

// A literal token holds at most 127 values: a count of 128 would be the
// byte 0x80, which reads back as a run.  Ramps of distinct values handed over
// one pixel at a time, as a scan line hands over a shallow anti-aliased
// edge, must close their literals exactly where the rules do, alone and
// between the runs an edge lies between.
TEST(RowPacker, ClosesLongLiteralsAt127Values) {
    for (size_t n : {127, 128, 255, 300}) {
        // The second row places the ramp between 40 zeros and 30 values of 255, so each literal
        // must also close against a run on both sides.
        for (const Bytes& row : {counting(n), cat({repeat(40, 0), counting(n), repeat(30, 255)})}) {
            SCOPED_TRACE("ramp of " + std::to_string(n) + " in a row of " +
                         std::to_string(row.size()));
            const int width = static_cast<int>(row.size());
            Bytes out(max_packed_row(width));
            ROW_PACKER packer(out.data());
            for (uint8_t v : row) packer.add(v, 1);
            out.resize(packer.finish());
            ASSERT_EQ(hex(out), hex(reference_pack(row)));
            Bytes back(row.size());
            // The first two bytes are skipped because they are the length word; decode_row takes
            // only the tokens.
            ASSERT_EQ(decode_row(out.data() + 2, out.size() - 2, width, back.data()), "");
            EXPECT_EQ(back, row);
        }
    }
}

IMAGE mask_of(int width, int height, uint8_t (*pixel)(int x, int y)) {
    IMAGE m;
    m.init(width, height, 1, width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) m.row(y)[x] = pixel(x, y);
    return m;
}

TEST(PackMask, EmptyMaskIsHeaderAndZeroRows) {
    IMAGE m = mask_of(kMaskWidth, kMaskHeight, [](int, int) -> uint8_t { return 0; });
    Bytes out(max_packed_size(kMaskWidth, kMaskHeight));
    // Nine header bytes plus a zero length word for each of 384 rows gives 9 + 2 * 384 = 777.
    ASSERT_EQ(pack_mask(m, out.data()), 777u);
    // As decode_mask reads them, these are two zero words, width 768 and height 384
    // (little-endian), and then the type byte 0xA1.
    EXPECT_EQ(hex(Bytes(out.begin(), out.begin() + 9)), "00 00 00 00 00 03 80 01 a1 ");
    for (size_t i = 9; i < 777; ++i) ASSERT_EQ(out[i], 0) << i;
}

TEST(PackMask, AlternatingPixelsTakeTheLargestPacking) {
    // Each pixel stands alone. A 0 costs a two-byte run and a 200 a two-byte literal, and the row
    // ends on 200, so nothing is trimmed. That is 768 * 2 + 2 = 1538 bytes per row, and 9 + 384 *
    // 1538 = 590601.
    EXPECT_EQ(max_packed_size(kMaskWidth, kMaskHeight), 590601u);
    IMAGE m =
        mask_of(kMaskWidth, kMaskHeight, [](int x, int) -> uint8_t { return x % 2 ? 200 : 0; });
    Bytes out(max_packed_size(kMaskWidth, kMaskHeight));
    ASSERT_EQ(pack_mask(m, out.data()), 590601u);
    DECODED_MASK d;
    ASSERT_EQ(decode_mask(out.data(), out.size(), d), "");
    EXPECT_EQ(d.pixels, Bytes(m.pixels.begin(), m.pixels.end()));
}

TEST(PackMask, RefusesMasksItCannotDescribe) {
    IMAGE colour;
    // The image is set up with 3 where the masks use 1, and pack_mask must return 0 bytes for it.
    colour.init(8, 8, 3, 24);
    Bytes out(max_packed_size(8, 8) * 3);
    EXPECT_EQ(pack_mask(colour, out.data()), 0u);
}

// Random rows in the shapes masks take (long runs of 0 and 255 with short
// anti-aliased edges) and in shapes they never take (noise), at widths that
// end inside a 64-bit word, packed and compared byte for byte with the
// reference encoder, then decoded again.
TEST(PackRow, MatchesTheReferenceOnRandomRows) {
    const unsigned seed = 20240613;
    std::printf("random rows, seed %u\n", seed);
    std::mt19937 rng(seed);
    // These widths end just before, at and just after multiples of 8, 16 and 64.
    const int widths[] = {1, 2, 7, 8, 9, 15, 16, 17, 63, 100, 255, 767, 768, 777};
    for (int round = 0; round < 3000; ++round) {
        int width = widths[rng() % std::size(widths)];
        Bytes row(static_cast<size_t>(width));
        // Style 0 gives stretches of 1 to 3 random bytes. Style 1 gives long stretches of 0 or
        // 255, and style 2 long stretches of 0..3. Style 3 gives random values, half of them
        // forced to single pixels.
        int style = static_cast<int>(rng() % 4);
        for (int x = 0; x < width;) {
            int n = 1 + static_cast<int>(rng() % (style == 0 ? 3 : 200));
            uint8_t v = style == 1   ? static_cast<uint8_t>(rng() % 3 == 0 ? 0 : 255)
                        : style == 2 ? static_cast<uint8_t>(rng() % 4)
                                     : static_cast<uint8_t>(rng());
            if (style == 3 && rng() % 2) n = 1;  // edges: single pixels of any value
            for (int k = 0; k < n && x < width; ++k) row[static_cast<size_t>(x++)] = v;
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) +
                     " width " + std::to_string(width));
        Bytes got = pack(row);
        ASSERT_EQ(hex(got), hex(reference_pack(row)));
        Bytes back(row.size());
        ASSERT_EQ(decode_row(got.data() + 2, got.size() - 2, width, back.data()), "");
        ASSERT_EQ(back, row);

        // Handed over as stretches (split anywhere, some empty), the row
        // packs to the same bytes.
        Bytes from_runs(max_packed_row(width));
        ROW_PACKER runs(from_runs.data());
        for (int x = 0; x < width;) {
            int n = 1;
            while (x + n < width && row[x + n] == row[x] && rng() % 8) ++n;
            // A zero-length stretch of a random value must leave the output unchanged.
            if (rng() % 16 == 0) runs.add(static_cast<uint8_t>(rng()), 0);
            runs.add(row[static_cast<size_t>(x)], n);
            x += n;
        }
        from_runs.resize(runs.finish());
        ASSERT_EQ(hex(from_runs), hex(got));

        // Told where the zeros around the content begin, the packer must
        // give the same bytes without reading them: poison them first.
        int lo = static_cast<int>(rng() % (width + 1));
        // hi is drawn from lo..width, so the content range may be empty or cover the whole row.
        int hi = lo + static_cast<int>(rng() % (width - lo + 1));
        Bytes hinted = row;
        // Row is cleared outside the range, so the expected bytes describe a row that really is
        // zero there.
        for (int x = 0; x < width; ++x)
            if (x < lo || x >= hi) row[static_cast<size_t>(x)] = 0;
        Bytes expected = reference_pack(row);
        for (int x = 0; x < width; ++x)
            if (x < lo || x >= hi) hinted[static_cast<size_t>(x)] = 0xEE;
        for (int x = lo; x < hi; ++x) hinted[static_cast<size_t>(x)] = row[static_cast<size_t>(x)];
        Bytes out(max_packed_row(width));
        // The pixels outside lo..hi hold 0xEE, so any read of them would show up as a difference
        // from the expected bytes.
        out.resize(pack_row(hinted.data(), width, out.data(), lo, hi));
        ASSERT_EQ(hex(out), hex(expected)) << "content " << lo << ".." << hi;
    }
}

TEST(PackMask, ContentBoxSkipsPixelsKnownToBeZero) {
    IMAGE m = mask_of(kMaskWidth, kMaskHeight, [](int x, int y) -> uint8_t {
        // Content values equal x, which is at least 100, so no content pixel is zero.
        return (x >= 100 && x < 200 && y >= 50 && y < 60) ? static_cast<uint8_t>(x) : 0;
    });
    Bytes plain(max_packed_size(kMaskWidth, kMaskHeight));
    plain.resize(pack_mask(m, plain.data()));
    // Poison everything outside the box: those pixels must not be read.
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x)
            if (!(x >= 90 && x < 210 && y >= 40 && y < 70)) m.row(y)[x] = 0xEE;
    Bytes boxed(max_packed_size(kMaskWidth, kMaskHeight));
    // The box is wider than the content on every side. Its fields match the poisoning test: x from
    // 90, y from 40, x below 210, y below 70.
    boxed.resize(pack_mask(m, boxed.data(), PIXEL_BOX{90, 40, 210, 70}));
    EXPECT_EQ(boxed, plain);
    Bytes empty(max_packed_size(kMaskWidth, kMaskHeight));
    // An empty box packs as an all-zero mask even though every pixel outside the old box now holds
    // 0xEE.
    EXPECT_EQ(pack_mask(m, empty.data(), PIXEL_BOX{}), 777u);
}

TEST(PackMask, RoundTripsRandomMasks) {
    const unsigned seed = 7041;
    std::printf("random masks, seed %u\n", seed);
    std::mt19937 rng(seed);
    Bytes out(max_packed_size(kMaskWidth, kMaskHeight));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " mask " + std::to_string(round));
        IMAGE m;
        m.init(kMaskWidth, kMaskHeight, 1, kMaskWidth);
        // Overlapping rectangles of random values, with noisy edges.
        for (int r = 0; r < 12; ++r) {
            int x0 = static_cast<int>(rng() % kMaskWidth),
                y0 = static_cast<int>(rng() % kMaskHeight);
            int w = static_cast<int>(rng() % 300), h = static_cast<int>(rng() % 200);
            uint8_t v = static_cast<uint8_t>(rng());
            for (int y = y0; y < std::min(y0 + h, kMaskHeight); ++y)
                for (int x = x0; x < std::min(x0 + w, kMaskWidth); ++x)
                    m.row(y)[x] = (x == x0 || x == x0 + w - 1) ? static_cast<uint8_t>(rng()) : v;
        }
        size_t n = pack_mask(m, out.data());
        DECODED_MASK d;
        ASSERT_EQ(decode_mask(out.data(), n, d), "");
        // The decoder must consume exactly the bytes pack_mask reported, no more and no fewer.
        EXPECT_EQ(d.size, n);
        EXPECT_EQ(d.width, kMaskWidth);
        EXPECT_EQ(d.height, kMaskHeight);
        ASSERT_EQ(d.pixels, Bytes(m.pixels.begin(), m.pixels.end()));
    }
}

}  // namespace
