/*
 * Checks that frame range text, either "first-last" or a single number, is parsed into a
 * FRAME_RANGE, and that a range is fitted to a briefing's frame count. parse_frame_range returns
 * an empty optional and fills the error text when the text is refused. fit_frame_range either cuts
 * a range that runs past the last frame, writing a note, or refuses one that starts past it,
 * writing an error.
 */
#include "preview/frame_range.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameRange, ReadsRangesAndSingleFrames) {
    const struct {
        const char* text;
        int first, last;
    } good[] = {{"0-10", 0, 10}, {"5", 5, 5}, {"7-7", 7, 7}, {"00012-13", 12, 13}};
    for (const auto& c : good) {
        std::string error;
        const auto range = parse_frame_range(c.text, error);
        ASSERT_TRUE(range) << c.text << ": " << error;
        EXPECT_EQ(range->first, c.first) << c.text;
        EXPECT_EQ(range->last, c.last) << c.text;
    }
}

TEST(FrameRange, RejectsWhatIsNotARange) {
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"", "not a frame number"},        {"-5", "not a frame number"},
        {"5-", "not a frame number"},      {"a-b", "not a frame number"},
        {"1-2-3", "not a frame number"},   {" 1-2", "not a frame number"},
        {"+1", "not a frame number"},      {"1..2", "not a frame number"},
        {"10-2", "ends before it begins"}, {"99999999999", "not a frame number"},
    };
    for (const auto& c : bad) {
        std::string error;
        EXPECT_FALSE(parse_frame_range(c.text, error)) << c.text;
        // Only part of the message is matched, so the error may carry more text.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

// Where a range meets the briefing's end: a range past the last frame is
// cut there with a note, one that begins past it is refused.
TEST(FrameRange, FitsTheBriefingsEnd) {
    const struct {
        FRAME_RANGE asked;
        int frames;
        int first, last;    // last < 0: refused
        const char* words;  // in the note, or in the error when refused; "" for neither
    } cases[] = {
        {{0, 19}, 20, 0, 19, ""},
        {{19, 19}, 20, 19, 19, ""},
        {{15, 20}, 20, 15, 19, "the briefing ends at frame 19; showing frames 15-19"},
        {{15, 40}, 20, 15, 19, "the briefing ends at frame 19; showing frames 15-19"},
        {{0, 0}, 1, 0, 0, ""},
        {{20, 20}, 20, 0, -1, "--frames 20-20: the briefing has frames 0-19"},
        {{40, 50}, 20, 0, -1, "--frames 40-50: the briefing has frames 0-19"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.first) + "-" + std::to_string(c.asked.last) + " of " +
                     std::to_string(c.frames));
        std::string note, error;
        const auto fitted = fit_frame_range(c.asked, c.frames, note, error);
        // Refused cases compare the whole error exactly. Kept cases compare the whole note, so an
        // empty expected string means no note at all.
        if (c.last < 0) {
            EXPECT_FALSE(fitted);
            EXPECT_EQ(error, c.words);
            continue;
        }
        ASSERT_TRUE(fitted) << error;
        EXPECT_EQ(fitted->first, c.first);
        EXPECT_EQ(fitted->last, c.last);
        EXPECT_EQ(note, c.words);
    }
}

}  // namespace
