/*
 * Checks that MASK_FILE hands out the bytes of one mask from a file on disk so that decoding them
 * gives what decoding the whole file in memory gives, and that a briefing whose .dat is huge and
 * mostly gap is shown and checked while reading little of it. The first test damages a three-mask
 * part in several ways and compares read_mask on the piece with read_mask on the whole buffer at
 * every offset. The second builds a multi-gigabyte .dat, loads it with load_briefing, then drives
 * FRAME_COMPOSER and check_briefing over its three index lines.
 */
#include "preview/mask_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "briefing_fixture.h"
#include "preview/briefing.h"
#include "preview/briefing_checker.h"
#include "preview/frame_composer.h"

namespace {

using test_encoder::rectangle_mask;

// One way to spoil a part: a name for SCOPED_TRACE and a function that edits the byte vector in
// place before it is written.
struct DAT_CASE {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
};

// Whatever offset an index line names, the mask read from the file answers
// as the mask read from the whole file in memory: the same end, the same
// first problem at the same offset, the same pixels.
TEST(MaskFile, ReadsEachMaskAsFromTheWholeFile) {
    PART_BUILDER part;
    part.add_mask(rectangle_mask(0, 0, 10, 10));
    const std::size_t second = part.add_mask(rectangle_mask(50, 50, 90, 60, 77));
    part.add_mask(rectangle_mask(700, 300, 768, 384));
    // Offset of row 50 in the second mask: its header, then two bytes for each of the 50 empty
    // rows above the rectangle.
    const std::size_t row50 = second + kMaskHeaderSize + 50 * 2;  // rows 0-49 are empty
    const std::vector<DAT_CASE> cases = {
        {"sound", [](auto&) {}},
        {"cut short inside a row", [](auto& d) { d.erase(d.end() - 100, d.end()); }},
        {"cut short inside a header",
         [&](auto& d) { d.erase(d.begin() + long(second) + 5, d.end()); }},
        {"row length past the end", [&](auto& d) { d[row50 + 1] = 0x7F; }},
        {"bad type byte", [&](auto& d) { d[second + 8] = 0; }},
        {"empty token", [&](auto& d) { d[row50 + 2] = 0x80; }},
    };
    TEMP_DIR dir;
    const fs::path path = dir.path() / "part0.dat";
    for (const DAT_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the sound part, so damages never add up.
        std::vector<std::uint8_t> data = part.data;
        c.damage(data);
        write_bytes(path, data);
        MASK_FILE file;
        std::string error;
        // open succeeds even on damaged data; problems show up only when a mask is read.
        ASSERT_TRUE(file.open(path.string(), error)) << error;
        ASSERT_EQ(file.size(), data.size());
        DECODED_MASK whole, piece;
        // Every offset from 0 to one past the end, so offsets inside a mask, at the end and beyond
        // it are covered too.
        for (std::size_t offset = 0; offset <= data.size() + 1; ++offset) {
            MASK_BYTES bytes;
            ASSERT_TRUE(file.mask_at(offset, bytes, error)) << error;
            // The reference decode of the whole buffer from this offset; the piece must end, fail
            // and report problem offsets in the same file terms.
            const MASK_READ expected = read_mask(data, offset, &whole);
            const MASK_READ got = read_mask(bytes, &piece);
            ASSERT_EQ(got.end, expected.end) << "at " << offset;
            ASSERT_EQ(got.ok(), expected.ok()) << "at " << offset;
            if (expected.ok()) {
                EXPECT_EQ(piece.pixels, whole.pixels) << "at " << offset;
            } else {
                EXPECT_EQ(got.problem->offset, expected.problem->offset) << "at " << offset;
                EXPECT_EQ(got.problem->text, expected.problem->text) << "at " << offset;
            }
        }
    }
}

// A part whose .dat has a 6 GB hole between its two masks, and an index
// line far past its end: showing and checking it reads the masks asked for
// and the start of the hole, never the whole file.
TEST(MaskFile, ShowsAndChecksAHugeFileReadingOnlyWhatTheIndexNames) {
    TEMP_DIR dir;
    const fs::path dat = dir.path() / "part0.dat";
    const auto near_mask = test_encoder::encode_mask(rectangle_mask(0, 0, 10, 10));
    const auto far_mask = test_encoder::encode_mask(rectangle_mask(20, 20, 30, 30));
    // 6 << 30 is 6,442,450,944 bytes, beyond what a 32-bit offset holds; the far mask is appended
    // there.
    const std::size_t far = std::size_t(6) << 30;
    write_bytes(dat, near_mask);
    std::error_code ec;
    // resize_file extends the file with zero bytes, unwritten on file systems with holes, so the
    // gap after the near mask reads as zeros.
    fs::resize_file(dat, far, ec);
    ASSERT_FALSE(ec) << ec.message();
    {
        // Append mode puts the far mask exactly at offset far; the handle closes at the end of
        // this block, before the briefing is loaded.
        FILE_HANDLE out(std::fopen(dat.c_str(), "ab"));
        ASSERT_TRUE(out);
        ASSERT_EQ(std::fwrite(far_mask.data(), 1, far_mask.size(), out.get()), far_mask.size());
    }
    const std::size_t size = far + far_mask.size();
    // 1 << 40 bytes, an offset far past the end of the file, for the third index line.
    const std::size_t past = std::size_t(1) << 40;
    // Three CRLF-ended index lines whose second field is the offset: the near mask at 0, the far
    // mask at far, and past.
    write_file(dir.path() / "part0.off", "0 0 255 204\r\n0 " + std::to_string(far) +
                                             " 255 204\r\n0 " + std::to_string(past) +
                                             " 255 204\r\n");

    COLLECTING_REPORT report;
    BRIEFING briefing;
    ASSERT_TRUE(load_briefing(dir.path(), briefing, report));
    const MASK_FILE& file = briefing.parts[0].data;
    EXPECT_EQ(file.size(), size);

    FRAME_COMPOSER composer(briefing);
    IMAGE frame;
    auto lit = [&frame](int x, int y) {
        const std::uint8_t* p = frame.at(x, y);
        return p[0] + p[1] + p[2] > 0;
    };
    ASSERT_TRUE(composer.compose(0, frame, report));
    EXPECT_TRUE(lit(5, 5));
    EXPECT_FALSE(lit(25, 25));
    ASSERT_TRUE(composer.compose(1, frame, report));
    EXPECT_FALSE(lit(5, 5));
    EXPECT_TRUE(lit(25, 25));
    EXPECT_FALSE(composer.compose(2, frame, report));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].line, 3);
    EXPECT_NE(report.items[0].text.find(dat.string() + ": offset " + std::to_string(past) +
                                        ": mask header cut short: 0 of its 9 bytes"),
              std::string::npos)
        << report.items[0].text;

    report.items.clear();
    // Three problems: the zeros right after the near mask read as a mask of width 0, the far line
    // cannot be checked, and the third line lies beyond the file.
    EXPECT_EQ(check_briefing(briefing, report), 3);
    std::string all;
    for (const REPORT_ITEM& item : report.items) all += item.format() + "\n";
    for (const std::string& want :
         {dat.string() + ": offset " + std::to_string(near_mask.size() + 4) +
              ": mask width is 0, expected 768",
          ":2: offset " + std::to_string(far) + " cannot be checked",
          ":3: offset " + std::to_string(past) + " lies beyond the end of " + dat.string() + " (" +
              std::to_string(size) + " bytes)"})
        EXPECT_NE(all.find(want), std::string::npos) << "wanted " << want << " in\n" << all;
    // The bound on bytes_read shows that neither composing nor checking walked the gap.
    EXPECT_LT(file.bytes_read(), 4 * MASK_FILE::kReadAhead);
}

}  // namespace
