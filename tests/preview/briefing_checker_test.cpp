/*
 * Writes a sound two-part briefing to disk, damages part 1 one way at a time, and checks where
 * check_briefing reports each fault. Each fault must appear at its file, line and message, while
 * part 0 stays silent. SetUp writes both parts and keeps their builders, and check() loads and
 * checks the directory, requiring the returned count to equal the number of report items. Further
 * tests cover files beyond the first missing pair and the cap on problems shown for one file.
 */
#include "preview/briefing_checker.h"

#include <gtest/gtest.h>

#include <functional>

#include "briefing_fixture.h"

namespace {

using test_encoder::rectangle_mask;

// Two parts of three frames with two shapes each; shape 0 keeps its mask.
// Each part's masks: the still one at 0 (797 bytes), then one per frame for
// shape 1 (817 bytes each).
class BriefingCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k = 0; k < 2; ++k) {
            PART_BUILDER part;
            // The still mask is packed once, and shape 0's line in every frame points to it.
            const std::size_t still = part.add_mask(rectangle_mask(0, 0, 10, 10));
            for (int f = 0; f < 3; ++f) {
                // The moving rectangle shifts one pixel right per frame, so each frame appends a
                // new mask for shape 1.
                const std::size_t moving = part.add_mask(rectangle_mask(50 + f, 50, 90, 60, 77));
                // Each frame writes shape 0 then shape 1, so a new frame starts wherever the shape
                // index returns to 0.
                part.add_line(0, still, 255, 204);
                part.add_line(1, moving, 0xFF00, 102);
            }
            part.write(dir.path(), k);
            // The builders are kept so each damage case can start from a sound copy of part 1.
            parts.push_back(part);
        }
    }

    // Checks the directory; returns the problems found.
    std::vector<REPORT_ITEM> check() {
        COLLECTING_REPORT report;
        BRIEFING briefing;
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(load_briefing(dir.path(), briefing, report));
        const int count = check_briefing(briefing, report);
        EXPECT_EQ(count, int(report.items.size()));
        return report.items;
    }

    std::string file(const char* name) const { return (dir.path() / name).string(); }

    TEMP_DIR dir;
    std::vector<PART_BUILDER> parts;
};

TEST_F(BriefingCheckerTest, FindsNothingWrongWithSoundFiles) {
    const auto problems = check();
    for (const REPORT_ITEM& item : problems) ADD_FAILURE() << item.format();
}

struct DAMAGE {
    const char* name;
    std::function<void(PART_BUILDER&)> damage;  // applied to part 1
    const char* file;
    int line;          // 0 for a .dat problem
    std::string text;  // part of the message, with the offset for .dat problems
};

TEST_F(BriefingCheckerTest, FindsEachKindOfDamageWhereItIs) {
    // The still mask fills bytes 0 to 796, so shape 1's first mask starts at 797.
    const std::size_t second = 797;  // shape 1's mask of the part's first frame
    // Each empty row takes two bytes, so row 50 begins 100 bytes past the mask header.
    const std::size_t row50 = second + kMaskHeaderSize + 50 * 2;  // rows 0-49 are empty
    const std::vector<DAMAGE> cases = {
        {"truncated .dat", [](PART_BUILDER& p) { p.data.erase(p.data.end() - 100, p.data.end()); },
         "part1.dat", 0, "row length cut short by the end of the file"},
        {"bad header word", [&](PART_BUILDER& p) { p.data[second + 2] = 9; }, "part1.dat", 0,
         "offset " + std::to_string(second + 2) + ": second header word is 9"},
        {"bad type byte", [&](PART_BUILDER& p) { p.data[second + 8] = 0; }, "part1.dat", 0,
         "offset " + std::to_string(second + 8) + ": mask type byte is 0x00"},
        {"empty token", [&](PART_BUILDER& p) { p.data[row50 + 2] = 0x80; }, "part1.dat", 0,
         "offset " + std::to_string(row50 + 2) + ": row 50: empty token 0x80"},
        {"row length past the end", [&](PART_BUILDER& p) { p.data[row50 + 1] = 0x7F; }, "part1.dat",
         0, "offset " + std::to_string(row50) + ": row 50: row length 32516"},
        {"offset pointing mid-mask",
         [](PART_BUILDER& p) { p.index.replace(p.index.find("\r\n1 ") + 4, 3, "900"); },
         "part1.off", 2, "offset 900 points inside the mask that starts at 797"},
        {"offset past the end", [](PART_BUILDER& p) { p.index.replace(0, 3, "0 99999"); },
         "part1.off", 1, "offset 99999 lies beyond the end"},
        {"short .off line",
         [](PART_BUILDER& p) { p.index.replace(p.index.find("\r\n") + 2, 0, "1 817 65280\r\n"); },
         "part1.off", 2, "expected four integers"},
        {"colour out of range", [](PART_BUILDER& p) { p.index.replace(0, 11, "0 0 16777216 204"); },
         "part1.off", 1, "colour 16777216 is outside"},
        {"shape missing from a frame",
         [](PART_BUILDER& p) { p.index.resize(p.index.rfind("\r\n1 ") + 2); }, "part1.off", 5,
         "frame 5 holds 1 shapes, frame 0 holds 2"},
        {"shape missing from a frame between others",
         [](PART_BUILDER& p) {
             const std::size_t line = p.index.find("\r\n1 ", p.index.find("\r\n1 ") + 1) + 2;
             p.index.erase(line, p.index.find("\r\n", line) + 2 - line);
         },
         "part1.off", 3, "frame 4 holds 1 shapes, frame 0 holds 2"},
        {"shape too many in a frame",
         [](PART_BUILDER& p) { p.index.insert(p.index.find("\r\n0 ") + 2, "2 797 255 204\r\n"); },
         "part1.off", 1, "frame 3 holds 3 shapes, frame 0 holds 2"},
        {"part without frames", [](PART_BUILDER& p) { p.index.clear(); }, "part1.off", 0,
         "holds no frames, while the other parts show 2 shapes per frame"},
        {"shape index out of order",
         [](PART_BUILDER& p) { p.index[p.index.find("\r\n1 ") + 2] = '2'; }, "part1.off", 2,
         "shape index 2 where 1 was expected"},
    };
    for (const DAMAGE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, and writing it over part 1's files undoes the case
        // before.
        PART_BUILDER damaged = parts[1];
        c.damage(damaged);
        damaged.write(dir.path(), 1);
        const auto problems = check();
        ASSERT_FALSE(problems.empty());
        bool found = false;
        for (const REPORT_ITEM& item : problems)
            if (item.file == file(c.file) && item.line == c.line &&
                item.format().find(c.text) != std::string::npos)
                found = true;
        std::string all;
        for (const REPORT_ITEM& item : problems) all += "\n  " + item.format();
        EXPECT_TRUE(found) << "wanted " << c.file << ":" << c.line << " " << c.text << "; got"
                           << all;
        for (const REPORT_ITEM& item : problems)  // part 0 is sound and stays quiet
            EXPECT_EQ(item.file.find("part0"), std::string::npos) << item.format();
    }
}

TEST_F(BriefingCheckerTest, ReportsFilesBeyondTheFirstMissingPair) {
    // Without part1.off, loading stops after part 0. Then part1.dat and the lone part3.off are
    // each reported as not read, in that order.
    fs::remove(dir.path() / "part1.off");
    write_file(dir.path() / "part3.off", "");
    const auto problems = check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, file("part1.dat"));
    EXPECT_EQ(problems[1].file, file("part3.off"));
    EXPECT_NE(problems[0].text.find("not read"), std::string::npos);
}

TEST_F(BriefingCheckerTest, CapsTheProblemsOfOneFile) {
    std::string index;
    // All 150 lines are counted, but only kMaxProblemsPerFile items plus one summary are kept. 150
    // - 100 leaves the "50 more" line.
    for (int i = 0; i < 150; ++i) index += "bad line\r\n";
    parts[1].index = index;
    parts[1].write(dir.path(), 1);
    COLLECTING_REPORT report;
    BRIEFING briefing;
    ASSERT_TRUE(load_briefing(dir.path(), briefing, report));
    EXPECT_EQ(check_briefing(briefing, report), 150);
    ASSERT_EQ(report.items.size(), std::size_t(kMaxProblemsPerFile + 1));
    EXPECT_EQ(report.items.back().text, "50 more problems not shown");
}

}  // namespace
