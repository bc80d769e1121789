/*
 * Checks read_mask, the decoder for packed coverage masks, against masks made by the test encoder.
 * read_mask takes the file bytes, the offset where a mask begins and an optional output. It
 * returns a MASK_READ whose end is the offset just past the mask (0 when unknown) and whose
 * problem gives an offset and text. The tests check the encoder's token format, the sizes of empty
 * and worst-case masks, random round trips including row extents and long-run spans, the offset
 * and message for each kind of damage, and offsets at or past the end.
 */
#include "preview/mask_decoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "mask_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An empty row has no tokens, so inserting right after its length puts the given tokens at row 0's
// start, and every later row moves along unchanged.
Bytes with_row(const Bytes& tokens) {
    std::vector<std::uint8_t> pixels(kMaskPixels, 0);
    Bytes mask = test_encoder::encode_mask(pixels);  // 9 + 384 x 2 bytes, all rows empty
    // Replace row 0's length with the tokens given.
    mask[kMaskHeaderSize] = std::uint8_t(tokens.size() & 0xFF);
    mask[kMaskHeaderSize + 1] = std::uint8_t(tokens.size() >> 8);
    mask.insert(mask.begin() + kMaskHeaderSize + 2, tokens.begin(), tokens.end());
    return mask;
}

TEST(MaskEncoder, MatchesTheFormatsWorkedExamples) {
    // A token with the high bit set is a run of the low 7 bits' length followed by one value;
    // otherwise it is a literal count followed by that many values. Four zeros give 0x84 0x00,
    // five 5s give 0x85 0x05, and 1, 2, 3 become one literal. Trailing zeros are dropped.
    const std::uint8_t row1[] = {0, 0, 0, 0, 5, 5, 5, 5, 5, 1, 2, 3, 0, 0, 0, 0};
    EXPECT_EQ(test_encoder::encode_row_tokens(row1, 16),
              (Bytes{0x84, 0x00, 0x85, 0x05, 0x03, 0x01, 0x02, 0x03}));
    // A single 0 is still coded as a run (0x81 0x00), never folded into a literal, and it ends the
    // pending literal before it.
    const std::uint8_t row2[] = {5, 5, 1, 2, 2, 2, 0, 3};
    EXPECT_EQ(test_encoder::encode_row_tokens(row2, 8),
              (Bytes{0x82, 0x05, 0x01, 0x01, 0x83, 0x02, 0x81, 0x00, 0x01, 0x03}));
    std::vector<std::uint8_t> long_run(768, 0);
    std::fill(long_run.begin(), long_run.begin() + 300, 9);
    // Runs are capped at 127, so 300 splits into 127 + 127 + 46, and 0x80 | 46 = 0xAE.
    EXPECT_EQ(test_encoder::encode_row_tokens(long_run.data(), 768),
              (Bytes{0xFF, 9, 0xFF, 9, 0xAE, 9}));
}

TEST(MaskDecoder, EmptyAndWorstCaseMasksHaveTheirKnownSizes) {
    std::vector<std::uint8_t> pixels(kMaskPixels, 0);
    Bytes empty = test_encoder::encode_mask(pixels);
    // The 9-byte header plus a zero two-byte length for each of 384 rows makes 777 bytes. end_row
    // 0 means no row has coverage.
    EXPECT_EQ(empty.size(), 777u);
    DECODED_MASK mask;
    MASK_READ read = read_mask(empty, 0, &mask);
    ASSERT_TRUE(read.ok()) << read.problem->text;
    EXPECT_EQ(read.end, 777u);
    EXPECT_EQ(mask.end_row, 0);

    // Each row alternates 0 and 200, so every pair of pixels costs a 2-byte zero run plus a 2-byte
    // literal. That gives 1536 bytes per row, and 777 + 384 × 1536 = 590601.
    for (std::size_t i = 1; i < pixels.size(); i += 2) pixels[i] = 200;
    Bytes worst = test_encoder::encode_mask(pixels);
    EXPECT_EQ(worst.size(), 590601u);
    read = read_mask(worst, 0, &mask);
    ASSERT_TRUE(read.ok()) << read.problem->text;
    EXPECT_EQ(mask.pixels, pixels);
}

// Random masks of several textures survive packing and unpacking, and the
// row extents are exactly the span of each row's non-zero pixels.
TEST(MaskDecoder, RoundTripsRandomMasks) {
    // The seed is fixed and traced, so a failing trial can be replayed exactly.
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto value = [&](int zero_percent) -> std::uint8_t {
        return int(random() % 100) < zero_percent ? 0 : std::uint8_t(1 + random() % 255);
    };
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::vector<std::uint8_t> pixels(kMaskPixels, 0);
        const int zero_percent = int(random() % 101);
        // Stretches up to 400 long exceed the 127-value run limit, forcing split runs.
        const int max_stretch = 1 + int(random() % 400);  // long stretches give runs over 127
        for (std::size_t i = 0; i < pixels.size();) {
            const std::uint8_t v = value(zero_percent);
            std::size_t n = 1 + random() % max_stretch;
            for (; n > 0 && i < pixels.size(); --n) pixels[i++] = v;
        }
        if (trial % 4 == 0)  // some masks with many empty rows, like real shapes
            for (int y = 0; y < kMaskHeight; ++y)
                if (random() % 3 != 0)
                    std::fill_n(pixels.begin() + std::size_t(y) * kMaskWidth, kMaskWidth, 0);
        const Bytes packed = test_encoder::encode_mask(pixels);
        // Thirteen filler bytes ahead of the mask check that a non-zero start offset is honoured
        // and that end counts from the start of the whole buffer.
        Bytes file(13, 0xEE);  // the mask need not start at 0
        file.insert(file.end(), packed.begin(), packed.end());

        DECODED_MASK mask;
        std::fill(mask.pixels.begin(), mask.pixels.end(), 0x55);  // stale contents must go
        const MASK_READ read = read_mask(file, 13, &mask);
        ASSERT_TRUE(read.ok()) << read.problem->text;
        EXPECT_EQ(read.end, file.size());
        ASSERT_EQ(mask.pixels, pixels);
        int first = -1, last = -1;
        for (int y = 0; y < kMaskHeight; ++y) {
            const std::uint8_t* row = pixels.data() + std::size_t(y) * kMaskWidth;
            int begin = 0, end = kMaskWidth;
            while (begin < kMaskWidth && row[begin] == 0) ++begin;
            while (end > begin && row[end - 1] == 0) --end;
            // A row with no coverage must report the empty extent 0–0.
            if (begin == kMaskWidth) begin = end = 0;
            ASSERT_EQ(mask.rows[y].begin, begin) << "row " << y;
            ASSERT_EQ(mask.rows[y].end, end) << "row " << y;
            if (end > begin) {
                if (first < 0) first = y;
                last = y;
            }
        }
        // first_row and end_row are checked only when some row has coverage; end_row is one past
        // the last such row.
        if (first >= 0) {
            EXPECT_EQ(mask.first_row, first);
            EXPECT_EQ(mask.end_row, last + 1);
        }
        // The long runs lie in order inside their rows and hold their value.
        for (int y = 0; y < kMaskHeight; ++y) {
            int previous_end = 0;
            // Row y's spans run from span_start[y] up to span_start[y + 1], so the array holds one
            // more entry than there are rows.
            for (std::uint32_t s = mask.span_start[y]; s < mask.span_start[y + 1]; ++s) {
                const MASK_SPAN& span = mask.spans[s];
                ASSERT_GE(span.length, kMinSpan);
                ASSERT_GE(span.begin, previous_end) << "row " << y;
                ASSERT_LE(span.begin + span.length, kMaskWidth);
                for (int x = span.begin; x < span.begin + span.length; ++x)
                    ASSERT_EQ(mask.at(x, y), span.value) << x << "," << y;
                previous_end = span.begin + span.length;
            }
        }
    }
}

struct CORRUPTION {
    const char* name;
    std::function<void(Bytes&)> damage;
    std::size_t offset;  // where the problem must be reported
    const char* text;    // part of the message
    bool end_known;      // whether the mask can still be stepped over
};

TEST(MaskDecoder, ReportsEachKindOfDamageAtItsOffset) {
    const std::size_t row0 = kMaskHeaderSize;  // offset of row 0's length
    const auto square = test_encoder::rectangle_mask(10, 10, 20, 20);
    // The square leaves rows 20–383 empty, so the file ends with row 383's two-byte zero length,
    // and dropping the last byte cuts that length short.
    const std::size_t last_row = test_encoder::encode_mask(square).size() - 2;
    const std::vector<CORRUPTION> cases = {
        {"first header word", [](Bytes& m) { m[0] = 1; }, 0, "first header word is 1", false},
        {"second header word", [](Bytes& m) { m[3] = 1; }, 2, "second header word is 256", false},
        {"width", [](Bytes& m) { m[4] = 0x01; }, 4, "width is 769", false},
        {"height", [](Bytes& m) { m[6] = 0x7F; }, 6, "height is 383", false},
        {"type byte", [](Bytes& m) { m[8] = 0xA2; }, 8, "type byte is 0xA2", false},
        {"header cut short", [](Bytes& m) { m.resize(5); }, 0, "header cut short", false},
        {"truncated file", [](Bytes& m) { m.pop_back(); }, last_row,
         "row 383: row length cut short", false},
        {"row length past the end", [](Bytes& m) { m[row0 + 1] = 0x40; }, row0,
         "runs past the end of the file", false},
        {"run past column 768",
         [&](Bytes& m) {
             // Six runs of 127 reach 762, and 0x87 adds 7 for 769. The error is reported at that
             // last token, 12 bytes into the row.
             m = with_row({0xFF, 1, 0xFF, 1, 0xFF, 1, 0xFF, 1, 0xFF, 1, 0xFF, 1, 0x87, 1});
         },
         row0 + 2 + 12, "runs past column 768", true},
        {"literal past the row",
         [&](Bytes& m) {
             // The literal claims 5 values, but only 3 bytes remain in the row's 6.
             m = with_row({0x81, 7, 0x05, 1, 2, 3});
         },
         row0 + 4, "literal of 5 values runs past", true},
        {"run without value",
         [&](Bytes& m) {
             // The run token 0x85 is the row's last byte, so its value byte is missing.
             m = with_row({0x03, 1, 2, 3, 0x85});
         },
         row0 + 6, "no value byte", true},
        {"empty run",
         [&](Bytes& m) {
             m = with_row({0x80, 4});
         },
         row0 + 2, "empty token 0x80", true},
        {"empty literal", [&](Bytes& m) { m = with_row({0x00}); }, row0 + 2, "empty token 0x00",
         true},
    };
    for (const CORRUPTION& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes mask = test_encoder::encode_mask(square);
        c.damage(mask);
        DECODED_MASK decoded;
        // Each case is read both without and with an output mask, so finding problems must not
        // depend on writing pixels.
        for (DECODED_MASK* out : {static_cast<DECODED_MASK*>(nullptr), &decoded}) {
            const MASK_READ read = read_mask(mask, 0, out);
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.problem->offset, c.offset) << read.problem->text;
            EXPECT_NE(read.problem->text.find(c.text), std::string::npos) << read.problem->text;
            // Errors in row tokens leave the row lengths intact, so the mask's end is still known.
            // Header and length errors leave end at 0.
            EXPECT_EQ(read.end != 0, c.end_known);
            if (c.end_known) {
                EXPECT_EQ(read.end, mask.size());
            }
        }
    }
}

TEST(MaskDecoder, RejectsAnOffsetAtOrPastTheEnd) {
    const Bytes mask = test_encoder::encode_mask(test_encoder::rectangle_mask(0, 0, 1, 1));
    // An offset equal to or beyond the size leaves no header bytes, so both offsets are reported
    // as a cut-short header.
    for (std::size_t offset : {mask.size(), mask.size() + 100}) {
        const MASK_READ read = read_mask(mask, offset);
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.problem->text.find("header cut short"), std::string::npos);
    }
}

}  // namespace
