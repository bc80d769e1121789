/*
 * Checks load_briefing and its frame bookkeeping. Parts are read as numbered .dat and .off pairs
 * from part0 upward until a pair is missing. Frame numbers run on across parts, and a missing path
 * or a path that is not a directory fails with a report. write_part makes a part whose every line
 * points at one small mask.
 */
#include "preview/briefing.h"

#include <gtest/gtest.h>

#include "briefing_fixture.h"

namespace {

void write_part(const fs::path& dir, int k, int frames, int shapes) {
    PART_BUILDER part;
    const std::size_t mask = part.add_mask(test_encoder::rectangle_mask(0, 0, 2, 2));
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < shapes; ++s) part.add_line(s, mask, 255, 204);
    part.write(dir, k);
}

// Parts of 3 and 4 frames give 7. Frame 2 is part 0's last and frame 3 is part 1's first, while
// frame 7 lies past the end and gives (-1, -1). part3's two files count as stray.
TEST(LoadBriefing, ReadsPartsInOrderUpToTheFirstMissingPair) {
    TEMP_DIR dir;
    write_part(dir.path(), 0, 3, 2);
    write_part(dir.path(), 1, 4, 2);
    write_part(dir.path(), 3, 5, 2);  // after the missing part 2: not read
    COLLECTING_REPORT report;
    BRIEFING briefing;
    ASSERT_TRUE(load_briefing(dir.path(), briefing, report));
    ASSERT_EQ(briefing.parts.size(), 2u);
    EXPECT_EQ(briefing.frame_count(), 7);
    EXPECT_EQ(briefing.locate(2), (std::pair<int, int>{0, 2}));
    EXPECT_EQ(briefing.locate(3), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(briefing.locate(7), (std::pair<int, int>{-1, -1}));
    EXPECT_EQ(briefing.first_frame_of(1), 3);
    // Frame 3 is counted within part 1, so it is the last of part 1's four frames, with one line
    // per shape.
    EXPECT_EQ(briefing.parts[1].frame(3).size(), 2u);
    EXPECT_EQ(briefing.stray_files.size(), 2u);
    EXPECT_TRUE(report.items.empty());
}

TEST(LoadBriefing, FramesBeginWhereTheShapeIndexReturnsToZero) {
    std::vector<INDEX_LINE> lines(7);
    // Each 0 starts a frame, and so does the first line even though its shape is 1, which gives
    // starts 0, 2, 4 and 5.
    const int shapes[] = {1, 2, 0, 1, 0, 0, 1};  // a first frame that lacks shape 0, then three
    for (int i = 0; i < 7; ++i) lines[i].shape = shapes[i];
    EXPECT_EQ(find_frame_starts(lines), (std::vector<std::size_t>{0, 2, 4, 5}));
}

TEST(LoadBriefing, FailsWithoutAFirstPairOrADirectory) {
    TEMP_DIR dir;
    COLLECTING_REPORT report;
    BRIEFING briefing;
    // Four failing calls give four items: an empty directory, a .dat without its .off, a file
    // given as the directory, and a path that does not exist.
    EXPECT_FALSE(load_briefing(dir.path(), briefing, report));
    write_file(dir.path() / "part0.dat", "");
    EXPECT_FALSE(load_briefing(dir.path(), briefing, report));
    EXPECT_FALSE(load_briefing(dir.path() / "part0.dat", briefing, report));
    EXPECT_FALSE(load_briefing(dir.path() / "nothing", briefing, report));
    ASSERT_EQ(report.items.size(), 4u);
    EXPECT_NE(report.items[0].text.find("part0.dat and part0.off"), std::string::npos);
    EXPECT_EQ(report.items[2].text, "not a directory");
    EXPECT_EQ(report.items[3].text, "no such directory");

    write_file(dir.path() / "part0.off", "");  // an empty briefing is still one
    EXPECT_TRUE(load_briefing(dir.path(), briefing, report));
    EXPECT_EQ(briefing.frame_count(), 0);
}

}  // namespace
