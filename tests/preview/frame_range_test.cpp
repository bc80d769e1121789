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
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
