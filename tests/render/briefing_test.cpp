/*
 * Tests render_briefing, which turns a sequence document into numbered part files in an output
 * folder: a .dat of packed masks and an .off index whose lines give shape, mask offset, colour and
 * opacity for each shape in each frame. The Briefing fixture renders into the scratch folder and
 * records progress, and masks() decodes a .dat from start to end so each index offset can be
 * matched to a mask. Tests cover partition frames, mask reuse, results that do not depend on
 * thread count, part size limits, progress and cancelling, template errors, write failures, the
 * folder lock, whole replacement of a briefing, and the opacity and file-name helpers.
 */
#include "render/briefing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "base/file_fault.h"
#include "mask_decoder.h"
#include "render/mask_pack.h"
#include "render_fixture.h"

namespace {

class Briefing : public ScratchFolder {
  protected:
    // Renders into dir/name and returns the output folder.
    int frames_done = 0;  // as the last render's progress said
    // Makes the folder (an existing one is fine), renders with p1 to p3 as partition frames, keeps
    // the last progress count in frames_done, names the sequence test.kfs in reports, and expects
    // render_briefing to return expect_ok.
    std::string render(SEQUENCE_DOCUMENT& doc, const std::string& name, int p1 = 0, int p2 = 0,
                       int p3 = 0, bool expect_ok = true) {
        std::string out = dir + "/" + name;
        ::mkdir(out.c_str(), 0777);
        const auto progress = [this](int done, int) {
            frames_done = done;
            return true;
        };
        bool ok = render_briefing(doc, out, p1, p2, p3, report, progress, "test.kfs");
        EXPECT_EQ(ok, expect_ok);
        return out;
    }

    // Every mask of a .dat file, by offset.
    std::map<size_t, DECODED_MASK> masks(const std::string& dat) {
        // Each mask starts where the previous one ended, m.size bytes on; the first mask that
        // fails to decode is flagged and ends the walk, so a map that stops short shows a broken
        // .dat.
        std::string bytes = read_file(dat);
        std::map<size_t, DECODED_MASK> found;
        size_t at = 0;
        while (at < bytes.size()) {
            DECODED_MASK m;
            std::string bad = decode_mask(reinterpret_cast<const uint8_t*>(bytes.data()) + at,
                                          bytes.size() - at, m);
            EXPECT_EQ(bad, "") << dat << " at " << at;
            if (!bad.empty()) break;
            found[at] = m;
            at += m.size;
        }
        return found;
    }
};

// Moving triangle (shape 0, one pixel right per frame, colour fading) and a
// still one (shape 1, alpha 0.3) over 100 frames.
void two_triangles(SEQUENCE_DOCUMENT& doc) {
    doc.add_shape("Tri");
    doc.add_shape("Tri");
    doc.frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}, 255));
    // Over 100 frames the triangle moves 100 px, one per frame, while its colour goes from the low
    // byte, 255, to the third, 255 << 16.
    doc.frames.add(0, 100, key({{110, 10}, {160, 10}, {110, 60}}, 255 << 16));
    doc.frames.add(1, 0, key({{300, 100}, {400, 100}, {300, 200}}, 0x00FF00, 0, 0.3));
    doc.frames.add(1, 100, key({{300, 100}, {400, 100}, {300, 200}}, 0x00FF00, 0, 0.3));
}

// starts lists the first frame of each part written. Partition frames end at a zero, at one not
// after the previous, or at one at or past the frame count: {50,40,70} stops at 40, {0,50,0},
// {100} and {150} keep one part, while {99} starts a part at the last frame.
TEST_F(Briefing, PartitionsSplitTheFramesIntoPartFiles) {
    struct Case {
        int p1, p2, p3;
        std::vector<int> starts;  // of the parts written
    } cases[] = {
        {0, 0, 0, {0}},        {50, 0, 0, {0, 50}}, {30, 60, 90, {0, 30, 60, 90}},
        {50, 40, 70, {0, 50}}, {0, 50, 0, {0}},     {150, 0, 0, {0}},
        {100, 0, 0, {0}},      {99, 0, 0, {0, 99}}, {-5, 0, 0, {0}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + " " + std::to_string(c.p2) + " " +
                     std::to_string(c.p3));
        auto doc = make_doc();
        two_triangles(*doc);
        std::string out = render(*doc, "run" + std::to_string(run++), c.p1, c.p2, c.p3);
        // Every frame is counted even when the frames are split into parts.
        EXPECT_EQ(frames_done, 100);
        EXPECT_EQ(briefing_part_count(c.p1, c.p2, c.p3, 100), static_cast<int>(c.starts.size()));
        for (int k = 0; k < 4; ++k) {
            bool expected = k < static_cast<int>(c.starts.size());
            EXPECT_EQ(exists(part_file_name(out, k, ".dat")), expected) << k;
            EXPECT_EQ(exists(part_file_name(out, k, ".off")), expected) << k;
            if (!expected) continue;
            int first = c.starts[k];
            int last = k + 1 < static_cast<int>(c.starts.size()) ? c.starts[k + 1] : 100;
            std::string problem;
            auto lines = read_index(part_file_name(out, k, ".off"), &problem);
            EXPECT_EQ(problem, "");
            // Two index lines per frame, alternating shape 0 and shape 1.
            ASSERT_EQ(lines.size(), 2u * (last - first));
            auto found = masks(part_file_name(out, k, ".dat"));
            // The moving shape has a mask per frame, the still one one per part.
            EXPECT_EQ(found.size(), static_cast<size_t>(last - first + 1));
            // Each part's .dat begins with its own first mask, so offsets restart at 0 in every
            // part.
            EXPECT_EQ(lines[0].offset, 0u);
            for (size_t n = 0; n < lines.size(); ++n) {
                const INDEX_LINE& l = lines[n];
                EXPECT_EQ(l.shape, static_cast<int>(n % 2));
                EXPECT_TRUE(found.count(l.offset)) << "line " << n << " offset " << l.offset;
                if (l.shape == 1) {
                    // The still triangle's lines all point at the mask stored for it in this part.
                    EXPECT_EQ(l.offset, lines[1].offset);
                    EXPECT_EQ(l.colour, 0x00FF00u);
                    // 0.3 × 204 = 61.2, truncated to 61.
                    EXPECT_EQ(l.opacity, 61);
                }
            }
            // Frame f of the moving triangle lies f pixels to the right.
            const DECODED_MASK& m = found.at(lines[0].offset);
            // Row 20 of a 768-pixel-wide mask: the left edge lies at x = 10 + first, so 5 px right
            // of it is inside and 5 px left outside.
            EXPECT_EQ(m.pixels[20 * 768 + 10 + first + 5], 255);
            EXPECT_EQ(m.pixels[20 * 768 + 10 + first - 5], 0);
            const double t = first / 100.0;
            // Colour is interpolated per byte and truncated: for first = 50, t = 0.5 gives 127 in
            // the low byte and 127 in the third, 127 + 65536 × 127 = 8323199.
            EXPECT_EQ(lines[0].colour,
                      static_cast<uint32_t>(static_cast<int>(255 + (0 - 255) * t) +
                                            65536 * static_cast<int>(0 + (255 - 0) * t)));
        }
    }
}

// The files depend on the sequence alone: not on what the process rendered
// before, nor on how many threads rasterise.
TEST_F(Briefing, SameSequenceGivesTheSameFilesOnAnyNumberOfThreads) {
    auto doc = make_doc();
    two_triangles(*doc);
    doc->add_shape("Tri");  // a stroke over the triangles
    doc->frames.add(2, 0, key({{0, 0}, {200, 150}, {20, 140}}, 255, 3));
    doc->frames.add(2, 100, key({{30, 10}, {260, 150}, {90, 160}}, 255, 5));
    std::string expected[2];
    int run = 0;
    // run is incremented before the check, so run == 1 marks the first render, whose bytes every
    // later run must equal.
    for (int threads : {0, 0, 3, 1, 0}) {
        SCOPED_TRACE("run " + std::to_string(run) + ", " + std::to_string(threads) + " threads");
        std::string out = dir + "/run" + std::to_string(run++);
        ::mkdir(out.c_str(), 0777);
        RENDER_OPTIONS options;
        options.threads = threads;
        // p1 of 40 gives two parts, frames 0 to 39 and 40 to 99.
        ASSERT_TRUE(render_briefing(*doc, out, 40, 0, 0, report, {}, {}, options));
        for (int k = 0; k < 2; ++k) {
            std::string bytes = read_file(part_file_name(out, k, ".dat")) +
                                read_file(part_file_name(out, k, ".off"));
            if (run == 1) expected[k] = bytes;
            EXPECT_TRUE(bytes == expected[k]) << "part " << k;
        }
    }
}

// With more than one core, a render keeps the others busy too: masks are
// packed on threads beside the calling one, not on it alone.
TEST_F(Briefing, MasksArePackedOnMoreThanTheCallingThread) {
    cpu_set_t allowed;
    // Skipped when the machine, or the CPU affinity of this process, allows fewer than two cores.
    if (std::thread::hardware_concurrency() < 2 ||
        (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) < 2))
        GTEST_SKIP() << "one core: nothing to share the masks with";
    auto doc = make_doc();
    // Three triangles moving two pixels every frame: 900 masks.
    for (int i = 0; i < 3; ++i) {
        doc->add_shape("Tri");
        // Each triangle goes from x 10 to 610 over 300 frames, 2 px a frame, so every frame needs
        // a new mask: 3 × 300 = 900.
        const double y = 10 + 100 * i;
        doc->frames.add(i, 0, key({{10, y}, {60, y}, {10, y + 50}}));
        doc->frames.add(i, 300, key({{610, y}, {660, y}, {610, y + 50}}));
    }
    RENDER_TALLY tally;
    RENDER_OPTIONS options;  // every core
    options.tally = &tally;
    const std::string out = dir + "/cores";
    ::mkdir(out.c_str(), 0777);
    ASSERT_TRUE(render_briefing(*doc, out, 0, 0, 0, report, {}, {}, options));
    EXPECT_EQ(tally.masks, 900);
    // packed_by_helpers counts masks packed off the calling thread; at least one must be.
    EXPECT_GT(tally.packed_by_helpers, 0);
}

// Offsets are ints in the index: a part that would grow beyond the limit
// stops the run, naming the part and the frame, before any offset wraps.
TEST_F(Briefing, PartTooLargeForItsIndexStopsTheRun) {
    auto doc = make_doc();
    two_triangles(*doc);
    RENDER_OPTIONS options;
    // Small enough that part 1, frames 30 to 99, goes over it, while the 25-frame parts rendered
    // after do not.
    options.max_part_bytes = 40000;
    for (int threads : {0, 2}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        std::string out = dir + "/large" + std::to_string(threads);
        ::mkdir(out.c_str(), 0777);
        report.items.clear();
        options.threads = threads;
        EXPECT_FALSE(render_briefing(*doc, out, 30, 0, 0, report, {}, {}, options));
        ASSERT_EQ(report.items.size(), 1u);
        // The report names part1.dat, and no part1.dat is left on disk.
        EXPECT_EQ(report.items[0].file, part_file_name(out, 1, ".dat"));
        const std::string& text = report.items[0].text;
        EXPECT_NE(text.find("part 1 would grow beyond 40000 bytes at frame "), std::string::npos)
            << text;
        EXPECT_NE(text.find("begin a new part"), std::string::npos) << text;
        EXPECT_FALSE(exists(part_file_name(out, 1, ".dat")));
        // With the frames split into more parts, each stays below the limit.
        EXPECT_TRUE(render_briefing(*doc, out, 25, 50, 75, report, {}, {}, options));
    }
}

// Each case renders two frames of one shape. A second mask is stored only when the pose moves far
// enough or the width changes; colour and alpha alone reuse the first mask but still reach the
// index.
TEST_F(Briefing, MasksAreStoredAgainOnlyWhenPositionsOrWidthChange) {
    struct Case {
        const char* name;
        const char* tpl;
        SHAPE_KEY first, second;
        bool new_mask;
    } cases[] = {
        {"PTSPEC moved by 1e-8", "Knob", key({{100, 100}, {200, 100}, {30, 0}}),
         key({{100, 100}, {200, 100}, {30 + 1e-8, 0}}), false},
        {"PTSPEC moved by 1e-6", "Knob", key({{100, 100}, {200, 100}, {30, 0}}),
         key({{100, 100}, {200, 100}, {30 + 1e-6, 0}}), true},
        {"PTA moved within its pixel", "Tri", key({{10.2, 10}, {60, 10}, {10, 60}}),
         key({{10.7, 10}, {60, 10}, {10, 60}}), false},
        {"PTA moved by a pixel", "Tri", key({{10, 10}, {60, 10}, {10, 60}}),
         key({{11, 10}, {60, 10}, {10, 60}}), true},
        {"width alone", "Tri", key({{10, 10}, {60, 10}, {10, 60}}, 255, 0),
         key({{10, 10}, {60, 10}, {10, 60}}, 255, 3), true},
        {"colour and alpha alone", "Tri", key({{10, 10}, {60, 10}, {10, 60}}, 255, 2, 1.0),
         key({{10, 10}, {60, 10}, {10, 60}}, 0xFF00, 2, 0.5), false},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = make_doc();
        doc->add_shape(c.tpl);
        doc->frames.add(0, 0, c.first);
        doc->frames.add(0, 1, c.second);
        doc->frames.add(0, 2, c.second);  // ends the animation after frame 1
        std::string out = render(*doc, "run" + std::to_string(run++));
        std::string problem;
        auto lines = read_index(part_file_name(out, 0, ".off"), &problem);
        ASSERT_EQ(lines.size(), 2u);
        auto found = masks(part_file_name(out, 0, ".dat"));
        EXPECT_EQ(found.size(), c.new_mask ? 2u : 1u);
        // A reused mask keeps offset 0 on both lines; a new one is appended after the first.
        EXPECT_EQ(lines[1].offset != 0, c.new_mask);
        EXPECT_EQ(lines[0].colour, static_cast<uint32_t>(c.first.colour));
        EXPECT_EQ(lines[1].colour, static_cast<uint32_t>(c.second.colour));
        // 204 for alpha 1.0, 102 for 0.5, as index_opacity gives.
        EXPECT_EQ(lines[1].opacity, c.second.alpha == 1.0 ? 204 : 102);
    }
}

// Keyframes begin at frame 2, so frames 0 and 1 have no pose, yet each still gets an index line
// and a mask with no pixels.
TEST_F(Briefing, ShapeThatDrawsNothingStillGetsAnEmptyMask) {
    auto doc = make_doc();
    doc->add_shape("Tri");
    doc->frames.add(0, 2, key({{10, 10}, {60, 10}, {10, 60}}));
    doc->frames.add(0, 4, key({{10, 10}, {60, 10}, {10, 60}}));
    std::string out = render(*doc, "empty");
    std::string problem;
    auto lines = read_index(part_file_name(out, 0, ".off"), &problem);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].offset, 0u);
    EXPECT_EQ(lines[1].offset, 0u);    // the blank pose did not change
    EXPECT_EQ(lines[2].offset, 777u);  // the triangle follows the 777-byte empty mask
    EXPECT_EQ(lines[3].offset, 777u);
    auto found = masks(part_file_name(out, 0, ".dat"));
    ASSERT_EQ(found.count(0), 1u);
    EXPECT_EQ(found[0].size, 777u);
}

// Four frames over two parts: progress hears each step, and a cancel at any
// of them but the last leaves no part file behind.
TEST_F(Briefing, ProgressHearsEveryFrameAndACancelRemovesThePartFiles) {
    auto four_frames = [&] {
        auto doc = make_doc();
        doc->add_shape("Tri");
        doc->frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}));
        doc->frames.add(0, 4, key({{20, 10}, {70, 10}, {20, 60}}));
        return doc;
    };
    using STEP = std::pair<int, int>;
    // The (done, total) pairs expected: first with the total unknown, then 0 of 4 twice, then 1 to
    // 4; stop runs one past the last, so one pass never cancels.
    const std::vector<STEP> all = {
        {0, kFramesNotKnown}, {0, 4}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    for (size_t stop = 0; stop <= all.size(); ++stop) {
        SCOPED_TRACE("cancel at step " + std::to_string(stop));
        report.items.clear();
        auto doc = four_frames();
        std::string out = dir + "/cancel" + std::to_string(stop);
        ::mkdir(out.c_str(), 0777);
        std::vector<STEP> heard;
        auto progress = [&](int done, int total) {
            heard.emplace_back(done, total);
            // Returns false exactly at step stop, asking for the cancel there.
            return heard.size() != stop + 1;
        };
        bool ok = render_briefing(*doc, out, 2, 0, 0, report, progress);
        // A cancel at the last step, 4 of 4, comes after every frame is done and does not fail the
        // render.
        const bool cancelled = stop + 1 < all.size();
        EXPECT_EQ(heard,
                  std::vector<STEP>(all.begin(), all.begin() + std::min(stop + 1, all.size())));
        EXPECT_EQ(ok, !cancelled);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(exists(part_file_name(out, k, ".dat")), !cancelled) << k;
            EXPECT_EQ(exists(part_file_name(out, k, ".off")), !cancelled) << k;
        }
        if (cancelled) {
            ASSERT_EQ(report.items.size(), 1u);
            // The cancel report names the output folder.
            EXPECT_EQ(report.items[0].file, out);
            EXPECT_EQ(report.items[0].text, "rendering cancelled");
        } else {
            EXPECT_TRUE(report.items.empty());
        }
    }
}

// Two shapes share the Broken template, yet one report names test.kfs; all 10 masks, 2 shapes × 5
// frames, are written, the first still holding pixels.
TEST_F(Briefing, TemplateErrorIsReportedOnceAndKeepsWhatWasDrawn) {
    auto doc = make_doc();
    doc->add_shape("Broken");
    doc->add_shape("Broken");
    doc->frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}));
    doc->frames.add(0, 5, key({{15, 10}, {65, 10}, {15, 60}}));
    doc->frames.add(1, 0, key({{200, 10}, {260, 10}, {200, 60}}));
    doc->frames.add(1, 5, key({{205, 10}, {265, 10}, {205, 60}}));
    std::string out = render(*doc, "broken");
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, "test.kfs");
    EXPECT_NE(report.items[0].text.find("Broken"), std::string::npos) << report.items[0].text;
    auto found = masks(part_file_name(out, 0, ".dat"));
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found.begin()->second.pixels[20 * 768 + 15], 255);
}

// Template code for a triangle and n grains, curves a fiftieth of a pixel
// long: a few points each by evaluation's estimate, 32 each once flattened.
std::string grains_code(int n) {
    // The triangle's three points come first; each grain is four points 0.01 px apart, grains 3 px
    // apart in rows of 200 and rows 5 px apart, so grain 201 sits at (23, 25).
    std::string code = "[ 100,300,6 700,300,2 400,350,2";
    for (int i = 0; i < n; ++i) {
        const std::string x = std::to_string(20 + 3 * (i % 200));
        const std::string y = std::to_string(20 + 5 * (i / 200));
        code += " " + x + "," + y + ",6 " + x + ".01," + y + ",4 " + x + ".02," + y + ".01,4 " + x +
                ".02," + y + ".02,4";
    }
    return code + " ] POLYDRAW";
}

// An outline that evaluation lets through but that flattens to a little more
// than the rasteriser takes draws nothing and is reported once, like every
// refused outline.
TEST_F(Briefing, OutlineFlattenedBeyondTheLimitIsReportedOnce) {
    // 249 grains pass evaluation, but once flattened they exceed the point limit, as the report
    // below states.
    write_file(dir + "/template.set",
               std::string(kTestTemplates) + "\nTEMPLATE Grains\n1\n\n" + grains_code(249) + "\n");
    auto doc = make_doc();
    doc->add_shape("Grains");
    doc->add_shape("Tri");
    doc->frames.add(0, 0, key({{0, 0}}));
    doc->frames.add(0, 3, key({{5, 0}}));
    doc->frames.add(1, 0, key({{10, 10}, {60, 10}, {10, 60}}));
    std::string out = render(*doc, "grains");
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, "test.kfs");
    EXPECT_EQ(report.items[0].text,
              "template Grains: the outline flattens to some 8221 points, more than the 8192 a "
              "shape may have; the shape draws nothing");
    std::string problem;
    auto lines = read_index(part_file_name(out, 0, ".off"), &problem);
    // Two shapes times three frames, the last keyframe being at frame 3.
    ASSERT_EQ(lines.size(), 6u);
    for (const auto& [offset, mask] : masks(part_file_name(out, 0, ".dat"))) {
        // lines[1] is the triangle's mask; every other mask must be the 777-byte empty one, so the
        // grains drew in no frame.
        if (offset == lines[1].offset) continue;  // the triangle's
        EXPECT_EQ(mask.size, 777u) << "the grains drew at " << offset;
    }
}

// Holds a folder as a render in another program does, while in scope.
class HELD_FOLDER {
  public:
    // Opens the folder and takes an exclusive flock on it; if the lock fails the descriptor is
    // closed and held() turns false.
    explicit HELD_FOLDER(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    // Closing the descriptor also drops the lock.
    ~HELD_FOLDER() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Not copyable, so only one object ever closes the descriptor.
    HELD_FOLDER(const HELD_FOLDER&) = delete;
    HELD_FOLDER& operator=(const HELD_FOLDER&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    // The folder's descriptor, or -1 when it is not held.
    int fd_;
};

TEST_F(Briefing, FilesThatCannotBeWrittenStopTheRunWithTheReason) {
    write_file(dir + "/plain", "a file, not a folder");
    ::mkdir((dir + "/full").c_str(), 0777);
    ::mkdir((dir + "/fullindex").c_str(), 0777);
    ::mkdir((dir + "/locked").c_str(), 0777);
    write_file(dir + "/locked/part0.off", "kept");
    ::chmod((dir + "/locked/part0.off").c_str(), 0444);
    ::mkdir((dir + "/busy").c_str(), 0777);
    HELD_FOLDER busy(dir + "/busy");
    ASSERT_TRUE(busy.held());
    // out is the folder rendered into, file the one the report must name, reason a piece of its
    // text.
    struct Case {
        std::string out, file, reason, full;  // full: the file whose disk is full
    } cases[] = {
        {dir + "/plain/sub", dir + "/plain/sub/part0.dat", std::strerror(ENOTDIR), ""},
        {dir + "/full", dir + "/full/part0.dat", std::strerror(ENOSPC), "part0.dat"},
        {dir + "/fullindex", dir + "/fullindex/part0.off", std::strerror(ENOSPC), "part0.off"},
        {dir + "/locked", dir + "/locked/part0.off", "the file is read-only", ""},
        {dir + "/busy", dir + "/busy", "another program is writing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        report.items.clear();
        auto doc = make_doc();
        two_triangles(*doc);
        {
            std::optional<FILE_FAULT> fault;
            // The fault lives only for this render, so each case starts with a sound disk.
            if (!c.full.empty()) fault.emplace(FILE_STEP::write, ENOSPC, c.full);
            EXPECT_FALSE(render_briefing(*doc, c.out, 0, 0, 0, report));
        }
        ASSERT_EQ(report.items.size(), 1u);
        EXPECT_EQ(report.items[0].file, c.file);
        EXPECT_NE(report.items[0].text.find(c.reason), std::string::npos) << report.items[0].text;
    }
}

// A folder holds one whole briefing: a render that fails, is cancelled or
// finds the folder held by another leaves the old one as it was, and a good
// one replaces it, leaving no older parts.
TEST_F(Briefing, FolderHoldsTheOldBriefingOrTheNewOneWhole) {
    auto doc = make_doc();
    two_triangles(*doc);
    // Partition frames 25, 50 and 75 give the four parts the later renders must keep or replace.
    std::string out = render(*doc, "whole", 25, 50, 75);
    auto folder = [&] {
        std::string all;
        for (int k = 0; k < 4; ++k) {
            for (const char* ext : {".dat", ".off"}) {
                std::string name = part_file_name(out, k, ext);
                all += exists(name) ? read_file(name) : "none";
            }
        }
        // Only part files may remain, and no .tmp file.
        for (const auto& entry : std::filesystem::directory_iterator(out))
            EXPECT_TRUE(entry.path().filename().string().starts_with("part") &&
                        entry.path().extension() != ".tmp")
                << entry.path();
        return all;
    };
    const std::string four_parts = folder();

    // The disk fills up while part 1's masks are written, or only when they
    // are flushed to it at the end.
    for (FILE_STEP step : {FILE_STEP::write, FILE_STEP::close}) {
        FILE_FAULT fault(step, ENOSPC, "part1.dat");
        EXPECT_FALSE(render_briefing(*doc, out, 50, 0, 0, report));
    }
    // One report for each of the two failed renders.
    EXPECT_EQ(report.items.size(), 2u);
    EXPECT_TRUE(folder() == four_parts);

    // Progress returns false from frame 60 onward, cancelling.
    EXPECT_FALSE(
        render_briefing(*doc, out, 50, 0, 0, report, [](int done, int) { return done < 60; }));
    EXPECT_TRUE(folder() == four_parts);

    {
        HELD_FOLDER other(out);  // another program is rendering into it
        ASSERT_TRUE(other.held());
        EXPECT_FALSE(render_briefing(*doc, out, 50, 0, 0, report));
        EXPECT_TRUE(folder() == four_parts);
    }

    // p1 of 50 writes only parts 0 and 1; parts 2 and 3 of the old briefing must be gone.
    EXPECT_TRUE(render_briefing(*doc, out, 50, 0, 0, report));
    EXPECT_TRUE(exists(out + "/part1.off"));
    EXPECT_FALSE(exists(out + "/part2.dat"));
    EXPECT_FALSE(exists(out + "/part3.off"));
    EXPECT_FALSE(folder() == four_parts);
}

TEST_F(Briefing, AnimationWithoutFramesIsReportedAndWritesNothing) {
    auto doc = make_doc();
    doc->add_shape("Tri");
    doc->frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}));
    std::string out = dir + "/still";
    ::mkdir(out.c_str(), 0777);
    // A single keyframe at frame 0 leaves nothing to render.
    EXPECT_FALSE(render_briefing(*doc, out, 0, 0, 0, report, {}, "still.kfs"));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, "still.kfs");
    EXPECT_EQ(report.items[0].text, "no frames to render: the last keyframe is frame 0");
    EXPECT_FALSE(exists(part_file_name(out, 0, ".off")));
}

TEST_F(Briefing, AnimationTooLargeToPrecalculateIsRefusedBeforeAnyMemoryIsTaken) {
    auto doc = make_doc();
    for (int i = 0; i < 2000; ++i) doc->add_shape("Tri");
    doc->frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}));
    doc->frames.add(0, 65535, key({{20, 10}, {70, 10}, {20, 60}}));
    std::string out = dir + "/huge";
    ::mkdir(out.c_str(), 0777);
    EXPECT_FALSE(render_briefing(*doc, out, 0, 0, 0, report, {}, "huge.kfs"));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, "huge.kfs");
    // 65535 × 2000 × (3 + 1) = 524,280,000 values, the extra one per shape and frame for its
    // attributes, far over 16,777,216.
    EXPECT_EQ(report.items[0].text,
              "the animation is too large to precalculate: 65535 frames x 2000 shapes x 3 slots "
              "need 524280000 frame values (each slot and each shape's attributes in every "
              "frame); the limit is 16777216; nothing rendered");
    EXPECT_FALSE(exists(part_file_name(out, 0, ".off")));
    // Built anyway, the animator holds no frames rather than gigabytes.
    EXPECT_EQ(build_animator(*doc)->frame_count, 0);
}

TEST(IndexOpacity, IsAlphaTimes204TruncatedModulo256) {
    const struct {
        double alpha;
        int byte;
    } cases[] = {{1.0, 204}, {0.9, 183}, {0.5, 102}, {0.3, 61}, {0.0, 0}, {1.3, 9}, {2.0, 152}};
    for (const auto& c : cases) EXPECT_EQ(index_opacity(c.alpha), c.byte) << c.alpha;
}

TEST(PartFileName, JoinsFolderAndNameWithASlash) {
    EXPECT_EQ(part_file_name("out/brief", 2, ".off"), "out/brief/part2.off");
    // An empty folder gives the bare name, with no leading slash.
    EXPECT_EQ(part_file_name("", 0, ".dat"), "part0.dat");
}

}  // namespace
