/*
 * Checks FRAME_ANIMATOR by stepping current and reading shapes through shape_at. The tests pin
 * down several rules. frame_count follows the map's last_frame. A shape shows the blend of its
 * surrounding keyframes from its first key up to, not including, its last, and the blank key
 * elsewhere. A frame at or past frame_count throws out_of_range. Each frame holds its own shape,
 * taken from the keyframes at construction.
 */
#include "animation/frame_animator.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation_fixture.h"

namespace {

// One shape of a one-slot template, keyframes at 0 and 10.
class OneShape : public ::testing::Test {
  protected:
    TemplateLoader lib;
    FRAME_MAP frames;
    std::vector<std::string> names{"Dot"};

    // Dot has one all-zero point slot; tests that change names or frames do so before calling
    // build.
    void SetUp() override { make_template(lib, "Dot", 1); }
    FRAME_ANIMATOR build(int n = 1) { return FRAME_ANIMATOR(lib, names, frames, n); }
};

TEST_F(OneShape, InterpolatesBetweenKeyframesAndStopsBeforeTheLast) {
    frames.add(0, 0, make_key(0, 0, 1.0, {{0, 0}}));
    frames.add(0, 10, make_key(255, 0, 1.0, {{100, 50}}));
    // Ten frames, 0 to 9: the keyframe at 10 ends the range and is never shown, so frame 9 is 9/10
    // of the way, (90, 45).
    FRAME_ANIMATOR anim = build();
    EXPECT_EQ(anim.frame_count, 10);
    EXPECT_EQ(anim.current, 0);
    EXPECT_EQ(anim.shape_count, 1);
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(0, 0));
    anim.current = 5;
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(50, 25));
    // Colour 255 * 3/10 = 76.5 is expected as 76 and 255 * 9/10 = 229.5 as 229, so the blended
    // colour is cut, not rounded.
    anim.current = 3;
    EXPECT_EQ(anim.shape_at(0).get_colour(), 76);
    anim.current = 9;
    EXPECT_EQ(anim.shape_at(0).get_colour(), 229);
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(90, 45));
    anim.current = 10;
    EXPECT_THROW(anim.shape_at(0), std::out_of_range);
}

TEST_F(OneShape, WidthColourAndAlphaOverFrames) {
    frames.add(0, 0, make_key(10, 10, 1.0, {{0, 0}}));
    frames.add(0, 2, make_key(5, 5, 1.0, {{0, 0}}));
    frames.add(0, 6, make_key(5, 5, 0.0, {{0, 0}}));
    frames.add(0, 9, make_key(5, 5, 0.0, {{0, 0}}));
    FRAME_ANIMATOR anim = build();
    // Frame 1 is halfway from 10 to 5 for both, 7.5; width is expected as 8 but colour as 7, so
    // the two are made whole differently.
    anim.current = 1;
    EXPECT_EQ(anim.shape_at(0).get_width(), 8);
    EXPECT_EQ(anim.shape_at(0).get_colour(), 7);
    const double alpha[] = {1.0, 0.75, 0.5, 0.25, 0.0};  // frames 2..6
    for (int f = 2; f <= 6; ++f) {
        anim.current = f;
        EXPECT_EQ(anim.shape_at(0).get_alpha(), alpha[f - 2]) << "frame " << f;
    }
}

TEST_F(OneShape, SingleKeyframeOrNoneShowsTheBlankKeyEverywhere) {
    names = {"Dot", "Dot"};
    // Shape 0's lone keyframe gives it no span to blend over, so it shows the blank key (origin,
    // colour 255, width 0, alpha 1) on every frame; shape 1's keys at 0 and 12 set the length.
    frames.add(0, 5, make_key(7, 9, 0.5, {{30, 30}}));
    frames.add(1, 0, make_key(7, 9, 0.5, {{30, 30}}));
    frames.add(1, 12, make_key(7, 9, 0.5, {{30, 30}}));
    FRAME_ANIMATOR anim = build(2);
    ASSERT_EQ(anim.frame_count, 12);
    for (anim.current = 0; anim.current < anim.frame_count; ++anim.current) {
        FSHAPE& s = anim.shape_at(0);
        EXPECT_EQ(s.get_point(0), PNT(0, 0)) << "frame " << anim.current;
        EXPECT_EQ(s.get_colour(), 255);
        EXPECT_EQ(s.get_width(), 0);
        EXPECT_EQ(s.get_alpha(), 1.0);
        EXPECT_EQ(anim.shape_at(1).get_point(0), PNT(30, 30));
    }
    names.push_back("Dot");  // a third shape, no keyframe at all
    FRAME_ANIMATOR three = build(3);
    three.current = 4;
    EXPECT_EQ(three.shape_at(2).get_point(0), PNT(0, 0));
    EXPECT_EQ(three.shape_at(2).get_colour(), 255);
}

TEST_F(OneShape, ShapesKeepTheirOwnKeyframeRanges) {
    names = {"Dot", "Dot"};
    frames.add(0, 0, make_key(1, 0, 1, {{0, 0}}));
    frames.add(0, 50, make_key(1, 0, 1, {{50, 0}}));
    frames.add(1, 10, make_key(2, 0, 1, {{100, 100}}));
    frames.add(1, 20, make_key(2, 0, 1, {{200, 100}}));
    FRAME_ANIMATOR anim = build(2);
    ASSERT_EQ(anim.frame_count, 50);
    for (anim.current = 0; anim.current < 50; ++anim.current) {
        int f = anim.current;
        // Shape 1 is posed only on frames 10 to 19, for example (150, 100) at frame 15; before its
        // first key and from its last key on it shows the blank key.
        bool inside = f >= 10 && f < 20;
        EXPECT_EQ(anim.shape_at(1).get_point(0), inside ? PNT(100 + (f - 10) * 10, 100) : PNT(0, 0))
            << "frame " << f;
        EXPECT_EQ(anim.shape_at(1).get_colour(), inside ? 2 : 255) << "frame " << f;
        // Shape 0's u runs 0 .. 49; its position would truncate to whole pixels.
        EXPECT_DOUBLE_EQ(anim.shape_at(0).points[0].u, f) << "frame " << f;
    }
}

TEST_F(OneShape, EmptyOrZeroLengthAnimationsHoldNoFrames) {
    FRAME_ANIMATOR empty = build();
    EXPECT_TRUE(empty.per_frame.empty());
    EXPECT_EQ(empty.frame_count, 0);
    EXPECT_THROW(empty.shape_at(0), std::out_of_range);

    // A single key at frame 0 leaves last_frame at 0, which gives no frames, just as an empty map
    // does.
    frames.add(0, 0, make_key(1, 0, 1, {{5, 5}}));
    FRAME_ANIMATOR zero = build();
    EXPECT_EQ(zero.frame_count, 0);
    EXPECT_THROW(zero.shape_at(0), std::out_of_range);
}

TEST_F(OneShape, LengthLeftByRemoveShapeShowsBlankFramesAtTheEnd) {
    names = {"Dot"};
    frames.add(0, 0, make_key(1, 0, 1, {{5, 5}}));
    frames.add(0, 10, make_key(1, 0, 1, {{5, 5}}));
    frames.add(1, 0, make_key(1, 0, 1, {{5, 5}}));
    frames.add(1, 30, make_key(1, 0, 1, {{5, 5}}));
    // remove_shape keeps last_frame at 30 from the removed shape, so frames 10 to 29 exist but lie
    // after shape 0's last key and show the blank key.
    frames.remove_shape(1);
    FRAME_ANIMATOR anim = build();
    ASSERT_EQ(anim.frame_count, 30);
    anim.current = 9;
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(5, 5));
    anim.current = 10;
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(0, 0));
    anim.current = 29;
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(0, 0));
}

TEST_F(OneShape, KeyBeyondTheLastFrameIsCutAtTheEnd) {
    frames.add(0, 0, make_key(1, 0, 1, {{0, 0}}));
    frames.add(0, 4, make_key(1, 0, 1, {{40, 0}}));
    frames.get(0, 8) = make_key(1, 0, 1, {{80, 0}});  // get() leaves last_frame at 4
    // frame_count follows last_frame, 4, not the largest stored key; frame 3 blends 0 to 40 by
    // 3/4, giving 30.
    FRAME_ANIMATOR anim = build();
    ASSERT_EQ(anim.frame_count, 4);
    anim.current = 3;
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(30, 0));
}

// Frames are posed exactly as a fresh shape per frame would be, also for a
// template whose first slot is placed relative to a later one (so leftovers
// of another frame's pose would show).
TEST(FrameAnimator, MatchesAFreshShapePerFrame) {
    TemplateLoader lib;
    FSHAPE_TPL& t = make_template(lib, "Linked", 4, 3);
    t.slots[0] = {PTD, 3, 2, 1, 2};
    t.slots[1] = {PTA, 50, 60, -1, -1};
    t.slots[2] = {PTR, 1, 1, 1, -1};
    t.slots[3] = {PTSPEC, 0.5, 0, -1, -1};
    std::vector<std::string> names{"Linked", "Linked"};
    // A fixed seed keeps the random keys the same on every run, and each failure message names it.
    const unsigned seed = 20240601;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> coord(-300, 300);
    FRAME_MAP frames;
    for (int s = 0; s < 2; ++s) {
        for (int f : {3, 11, 12, 40}) {
            SHAPE_KEY k = make_key(static_cast<int>(rng() & 0xFFFFFF),
                                   static_cast<int>(rng() & 255), coord(rng) / 300, {});
            for (int j = 0; j < 4; ++j) k.points.push_back({coord(rng), coord(rng)});
            frames.add(s, f + s, k);
        }
    }
    FRAME_ANIMATOR anim(lib, names, frames, 2);
    // Shape s has keys at 3 + s, 11 + s, 12 + s and 40 + s, so shape 1's last key sets 41 frames;
    // the one-frame span from 11 + s shows that key itself.
    ASSERT_EQ(anim.frame_count, 41);
    for (int s = 0; s < 2; ++s) {
        std::vector<int> keyframes{3 + s, 11 + s, 12 + s, 40 + s};
        for (anim.current = 0; anim.current < anim.frame_count; ++anim.current) {
            int f = anim.current;
            FSHAPE expected(t);
            // Frames outside every keyframe span expect the blank key of four slots; this includes
            // a shape's own last key, such as frame 40 for shape 0.
            SHAPE_KEY pose = blank_key(4);
            for (size_t i = 0; i + 1 < keyframes.size(); ++i) {
                int a = keyframes[i], b = keyframes[i + 1];
                if (f >= a && f < b)
                    pose = interpolate(frames.get(s, a), frames.get(s, b),
                                       static_cast<double>(f - a) / (b - a), 4);
            }
            apply_key(expected, pose);
            FSHAPE& got = anim.shape_at(s);
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(got.points[j].u, expected.points[j].u)
                    << "seed " << seed << " shape " << s << " frame " << f << " slot " << j;
                EXPECT_EQ(got.points[j].v, expected.points[j].v);
                EXPECT_EQ(got.points[j].kind, expected.points[j].kind);
            }
            EXPECT_EQ(got.get_colour(), expected.get_colour());
            EXPECT_EQ(got.get_width(), expected.get_width());
            EXPECT_EQ(got.get_alpha(), expected.get_alpha());
            // Every frame's shape must point at the library's template itself.
            EXPECT_EQ(got.tpl, &t);
        }
    }
}

// What an evaluation writes into a frame's shape stays while the frame is
// current and never reaches another frame.
TEST(FrameAnimator, ChangesToAFramesShapeStayInThatFrame) {
    TemplateLoader lib;
    make_template(lib, "Dot", 2);
    FRAME_MAP frames;
    frames.add(0, 0, make_key(1, 0, 1, {{10, 10}, {20, 20}}));
    frames.add(0, 2, make_key(1, 0, 1, {{30, 30}, {40, 40}}));
    FRAME_ANIMATOR anim(lib, {"Dot"}, frames, 1);
    FSHAPE& s = anim.shape_at(0);
    s.points[1] = {PTR, 1, 1, 0, -1};
    EXPECT_EQ(anim.shape_at(0).points[1].kind, PTR);
    // Frame 1 has its own shape, so the slot changed on frame 0 reads there as a PTA point halfway
    // between (20, 20) and (40, 40).
    anim.current = 1;
    EXPECT_EQ(anim.shape_at(0).points[1].kind, PTA);
    EXPECT_EQ(anim.shape_at(0).get_point(1), PNT(30, 30));
    anim.current = 0;
    EXPECT_EQ(anim.shape_at(0).get_point(1), PNT(20, 20));
}

TEST(FrameAnimator, LaterEditsOfTheKeyframesDoNotReachIt) {
    TemplateLoader lib;
    make_template(lib, "Dot", 1);
    FRAME_MAP frames;
    frames.add(0, 0, make_key(1, 0, 1, {{10, 10}}));
    frames.add(0, 2, make_key(1, 0, 1, {{30, 30}}));
    FRAME_ANIMATOR anim(lib, {"Dot"}, frames, 1);
    // Both edits come after construction; frame 0 still shows the (10, 10) the animator took.
    frames.get(0, 0).points[0] = {99, 99};
    frames.remove_shape(0);
    EXPECT_EQ(anim.shape_at(0).get_point(0), PNT(10, 10));
}

}  // namespace
