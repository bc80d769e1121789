/*
 * Tests parse_index, which reads index lines of four whitespace-separated integers ended by CR LF
 * or LF, and write_index_line, which formats them. The round-trip test checks that formatted lines
 * within the reader's ranges read back as they were written. The malformed-line test puts each bad
 * line between two good ones and checks that it is reported once, by its line number, while the
 * good lines around it still parse.
 */
#include "base/briefing_index.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace {

TEST(BriefingIndex, ReadsTheRenderersLinesWithEitherLineEnd) {
    const PARSED_INDEX parsed =
        parse_index("0 0 255 204\r\n1 777 16711680 102\n  2\t1554 0 0  \r\n");
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems[0].text;
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[1].shape, 1);
    EXPECT_EQ(parsed.lines[1].offset, 777u);
    // The decimal 16711680 read from the text is 0xFF0000.
    EXPECT_EQ(parsed.lines[1].colour, 0xFF0000u);
    EXPECT_EQ(parsed.lines[1].opacity, 102);
    // Line numbers count from 1, so the third entry carries 3.
    EXPECT_EQ(parsed.lines[2].line, 3);
    EXPECT_EQ(parsed.lines[2].offset, 1554u);
    EXPECT_TRUE(parse_index("").lines.empty());
    EXPECT_EQ(parse_index("0 0 255 204").lines.size(), 1u);  // no final line end
}

// The renderer's lines are "%d %d %d %d" and CR LF, and those within the
// reader's ranges read back as they were written.
TEST(BriefingIndex, WrittenLinesAreTheFormatsAndReadBack) {
    const struct {
        int shape, offset, colour, opacity;
        bool readable;
    } cases[] = {
        {0, 0, 255, 204, true},
        {12, 590601, 0xFFFFFF, 255, true},
        {INT_MAX, INT_MAX, 0, 0, true},
        {3, 777, -1, 61, false},  // a colour beyond 24 bits is written as the int it is
        {INT_MIN, 0, 0xFFFFFF + 1, 256, false},
    };
    for (const auto& c : cases) {
        // kIndexLineRoom must hold the longest line, for example INT_MIN and three more fields
        // with CR LF; snprintf builds the expected text in the same format.
        char expected[kIndexLineRoom];
        std::snprintf(expected, sizeof expected, "%d %d %d %d\r\n", c.shape, c.offset, c.colour,
                      c.opacity);
        SCOPED_TRACE(expected);
        char line[kIndexLineRoom];
        const std::string written(line,
                                  write_index_line(line, c.shape, c.offset, c.colour, c.opacity));
        EXPECT_EQ(written, expected);
        const PARSED_INDEX parsed = parse_index(written);
        // An out-of-range line still comes out in the format, but it parses to no entry.
        ASSERT_EQ(parsed.lines.size(), c.readable ? 1u : 0u);
        if (!c.readable) continue;
        EXPECT_EQ(parsed.lines[0].shape, c.shape);
        EXPECT_EQ(parsed.lines[0].offset, std::size_t(c.offset));
        EXPECT_EQ(parsed.lines[0].colour, std::uint32_t(c.colour));
        EXPECT_EQ(parsed.lines[0].opacity, c.opacity);
    }
}

TEST(BriefingIndex, ReportsEachMalformedLineByNumber) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"0 0 255", "expected four integers"},
        {"0 0 255 204 7", "found 5 fields"},
        {"", "empty line"},
        {"0 x 255 204", "offset \"x\" is not an integer"},
        {"0 1.5 255 204", "offset \"1.5\" is not an integer"},
        {"-1 0 255 204", "shape index -1 is outside"},
        {"0 -777 255 204", "offset -777 is outside"},
        {"0 0 16777216 204", "colour 16777216 is outside 0..16777215"},
        {"0 0 -1 204", "colour -1 is outside"},
        {"0 0 255 256", "opacity 256 is outside 0..255"},
        {"0 0 255 99999999999999999999", "opacity \"99999999999999999999\" is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const PARSED_INDEX parsed =
            parse_index(std::string("0 0 255 204\r\n") + c.line + "\r\n1 0 255 204\r\n");
        // The bad line is dropped, and the good lines before and after it both still parse.
        EXPECT_EQ(parsed.lines.size(), 2u);
        ASSERT_EQ(parsed.problems.size(), 1u);
        EXPECT_EQ(parsed.problems[0].line, 2);
        EXPECT_NE(parsed.problems[0].text.find(c.text), std::string::npos)
            << parsed.problems[0].text;
    }
}

}  // namespace
