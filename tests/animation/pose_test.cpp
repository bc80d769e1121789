/*
 * Checks how a template's slots are posed from a key, and how keys are made blank, blended and
 * chosen for a frame. apply_key writes a SHAPE_KEY's points into an FSHAPE built from a template
 * that make_template adds to a TemplateLoader, then sets its colour, width and alpha. interpolate
 * blends two keys. pose_at looks up one shape's keyframes in a FRAME_MAP, poses the shape, and
 * returns which POSE it took: stored, interpolated or blank. Each test builds its own
 * TemplateLoader, so no template passes from one test to the next.
 */
#include "animation/pose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"

namespace {

// A slot placed relative to another is placed against where that one has
// just been put, so the key's positions come out exactly.
TEST(ApplyKey, PosesSlotsInOrderThenAttributes) {
    TemplateLoader lib;
    FSHAPE_TPL& t = make_template(lib, "Linked", 2);
    t.slots[1].kind = PTR;
    t.slots[1].from = 0;
    FSHAPE s(t);
    // The third point has no slot in a two-slot template and is ignored. Slot 1, placed from slot
    // 0, stores its offset: 15 - 10 = 5 as u and 26 - 20 = 6 as v.
    apply_key(s, make_key(0x102030, 7, 0.4, {{10, 20}, {15, 26}, {99, 99}}));
    EXPECT_EQ(s.get_point(0), PNT(10, 20));
    EXPECT_EQ(s.get_point(1), PNT(15, 26));
    EXPECT_EQ(s.points[1].u, 5);
    EXPECT_EQ(s.points[1].v, 6);
    EXPECT_EQ(s.get_colour(), 0x102030);
    EXPECT_EQ(s.get_width(), 7);
    EXPECT_EQ(s.get_alpha(), 0.4);
}

TEST(ApplyKey, ShortKeyPosesOnlyTheSlotsItHolds) {
    TemplateLoader lib;
    FSHAPE_TPL& t = make_template(lib, "Three", 3);
    t.slots[2].u = 4;
    t.slots[2].v = 5;
    FSHAPE s(t);
    // The key holds one point. Slot 1 keeps the origin of a fresh shape, and slot 2 keeps the
    // place (4, 5) its template gave it.
    apply_key(s, make_key(9, 1, 0.5, {{1, 2}}));
    EXPECT_EQ(s.get_point(0), PNT(1, 2));
    EXPECT_EQ(s.get_point(1), PNT(0, 0));
    EXPECT_EQ(s.get_point(2), PNT(4, 5));
    EXPECT_EQ(s.get_colour(), 9);
    apply_key(s, SHAPE_KEY{});  // the default key get() makes
    // A key with no points leaves every point where it was, but its colour still replaces the
    // shape's, falling to the default 255.
    EXPECT_EQ(s.get_point(0), PNT(1, 2));
    EXPECT_EQ(s.get_colour(), 255);
}

TEST(BlankKey, PutsEverySlotAtTheOrigin) {
    // Colour 255, width 0 and alpha 1 are the attributes of a blank key, and it has exactly one
    // origin point per slot asked for.
    SHAPE_KEY k = blank_key(3);
    EXPECT_EQ(k.points, std::vector<PNT>(3, PNT(0, 0)));
    EXPECT_EQ(k.colour, 255);
    EXPECT_EQ(k.width, 0);
    EXPECT_EQ(k.alpha, 1.0);
    EXPECT_TRUE(blank_key(0).points.empty());

    TemplateLoader lib;
    FSHAPE s(make_template(lib, "Two", 2));
    apply_key(s, make_key(5, 5, 0.5, {{30, 40}, {50, 60}}));
    // A blank key sized to the shape's slot count resets every point and the width of a posed
    // shape.
    apply_key(s, blank_key(s.slot_count()));
    EXPECT_EQ(s.snapshot().points, std::vector<PNT>(2, PNT(0, 0)));
    EXPECT_EQ(s.get_width(), 0);
}

TEST(Interpolate, RoundsColourChannelsAndWidthStepTheirOwnWays) {
    struct Case {
        SHAPE_KEY a, b;
        double t;
        int colour;
        int width;
        double alpha;
    };
    // Colour is blended per eight-bit channel as a + t*(b - a) and truncated after adding. Width
    // truncates the step t*(b - a) first and then adds it, so a falling width stays nearer a. For
    // example, 200 -> 100 with width 4 -> 0 at t 0.3 gives colour 200 - 30 = 170 and width 4 +
    // trunc(-1.2) = 3.
    const Case cases[] = {
        // A channel rising 0 -> 255: 76.5 and 229.5 truncate.
        {make_key(0, 0, 1, {}), make_key(255, 0, 1, {}), 0.3, 76, 0, 1},
        {make_key(0, 0, 1, {}), make_key(255, 0, 1, {}), 0.9, 229, 0, 1},
        // Falling 10 -> 5 at one half: the colour gives 7, the width 10 + (-2) = 8.
        {make_key(10, 10, 1, {}), make_key(5, 5, 1, {}), 0.5, 7, 8, 1},
        {make_key(200, 4, 1, {}), make_key(100, 0, 1, {}), 0.25, 175, 3, 1},
        {make_key(200, 4, 1, {}), make_key(100, 0, 1, {}), 0.3, 170, 3, 1},
        // Each channel on its own: blue to green gives 127 in both.
        {make_key(0x0000FF, 0, 1, {}), make_key(0x00FF00, 0, 1, {}), 0.5, 0x007F7F, 0, 1},
        {make_key(0x00FF00, 0, 1, {}), make_key(0xFF0000, 0, 1, {}), 0.5, 0x7F7F00, 0, 1},
        // Bits 24..31 play no part and are cleared.
        {make_key(0x7F000010, 0, 1, {}), make_key(0x7F000010, 0, 1, {}), 0.5, 0x10, 0, 1},
        {make_key(255, 0, 1.0, {}), make_key(255, 0, 0.0, {}), 0.75, 255, 0, 0.25},
        {make_key(255, 3, 0.2, {}), make_key(255, 250, 0.4, {}), 0.0, 255, 3, 0.2},
    };
    // The last two rows check alpha, which is blended without rounding (1 -> 0 at 0.75 gives
    // 0.25), and that at t 0 every field keeps a's value even against a far b.
    for (const Case& c : cases) {
        // The fourth argument limits the points of the result; these keys have none, so 0 is
        // enough.
        SHAPE_KEY k = interpolate(c.a, c.b, c.t, 0);
        SCOPED_TRACE("colour " + std::to_string(c.a.colour) + " -> " + std::to_string(c.b.colour) +
                     ", width " + std::to_string(c.a.width) + " -> " + std::to_string(c.b.width) +
                     " at t " + std::to_string(c.t));
        EXPECT_EQ(k.colour, c.colour);
        EXPECT_EQ(k.width, c.width);
        EXPECT_DOUBLE_EQ(k.alpha, c.alpha);
    }
}

TEST(Interpolate, PointsAreLinearAndLimitedToTheShorterKey) {
    SHAPE_KEY a = make_key(0, 0, 1, {{0, 0}, {10, -10}, {1, 1}});
    SHAPE_KEY b = make_key(0, 0, 1, {{100, 50}, {20, 10}});
    // A limit of 3 still yields two points, because b holds only two and a's third is dropped. At
    // t 0.25, (0, 0) -> (100, 50) gives (25, 12.5), and (10, -10) -> (20, 10) gives (12.5, -5).
    SHAPE_KEY k = interpolate(a, b, 0.25, 3);
    ASSERT_EQ(k.points.size(), 2u);
    EXPECT_EQ(k.points[0], PNT(25, 12.5));
    EXPECT_EQ(k.points[1], PNT(12.5, -5));
    // A limit below both lengths cuts the result to that many points.
    EXPECT_EQ(interpolate(a, b, 0.25, 1).points.size(), 1u);
}

// Shape 1 of a one-slot template has keyframes a at 10 and b at 20; its
// neighbours hold keys around them, so a look at the wrong shape shows.
struct POSE_CASE {
    const char* what;
    SHAPE_KEY a, b;
    // The frame asked for. The fields after it are what pose_at must return and what the shape
    // must show afterwards.
    int frame;
    POSE pose;
    PNT point;
    int colour;
    int width;
    double alpha;
};

TEST(PoseAt, StoredBetweenOrBlankWithTheTruncationsOfEachField) {
    // Frame 15 lies halfway between the keyframes at 10 and 20 (t 0.5), and frame 13 lies at t
    // 0.3: width 4 + trunc(-1.2) = 3, point 0 -> 10 gives 3. At a keyframe the key is applied as
    // stored, so the high bits of 0x7F000010 survive there, while an interpolated colour clears
    // them.
    const POSE_CASE cases[] = {
        {"colour channels truncated after adding",
         make_key(0x0000FF, 0, 0, {{10, 0}}),
         make_key(0x00FF00, 0, 1, {{100, 50}}),
         15,
         POSE::interpolated,
         {55, 25},
         0x007F7F,
         0,
         0.5},
        {"width step truncated before adding",
         make_key(255, 4, 1, {{0, 0}}),
         make_key(255, 0, 1, {{10, 10}}),
         13,
         POSE::interpolated,
         {3, 3},
         255,
         3,
         1},
        {"falling width rounds towards the first key",
         make_key(10, 10, 1, {{0, 0}}),
         make_key(5, 5, 1, {{0, 0}}),
         15,
         POSE::interpolated,
         {0, 0},
         7,
         8,
         1},
        {"at a keyframe its key as stored",
         make_key(0x7F000010, 7, 0.25, {{10, 20}}),
         make_key(255, 0, 1, {{0, 0}}),
         10,
         POSE::stored,
         {10, 20},
         0x7F000010,
         7,
         0.25},
        {"at the last keyframe too",
         make_key(255, 0, 1, {{0, 0}}),
         make_key(0xABCDEF, 9, 0.5, {{30, 40}}),
         20,
         POSE::stored,
         {30, 40},
         0xABCDEF,
         9,
         0.5},
        {"before the first keyframe",
         make_key(1, 2, 0.5, {{10, 20}}),
         make_key(1, 2, 0.5, {{10, 20}}),
         9,
         POSE::blank,
         {0, 0},
         255,
         0,
         1},
        {"after the last keyframe",
         make_key(1, 2, 0.5, {{10, 20}}),
         make_key(1, 2, 0.5, {{10, 20}}),
         21,
         POSE::blank,
         {0, 0},
         255,
         0,
         1},
    };
    for (const POSE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateLoader lib;
        FSHAPE s(make_template(lib, "Dot", 1));
        apply_key(s, make_key(3, 3, 0.3, {{77, 77}}));  // a pose that must not survive
        FRAME_MAP frames;
        // Shape 0's keys at 0 and 30 and shape 2's at 5 and 25 both enclose frames 9 and 21. Only
        // shape 1's own keys can make those frames blank.
        frames.add(0, 0, make_key(0x111111, 1, 0.1, {{1, 1}}));
        frames.add(0, 30, make_key(0x111111, 1, 0.1, {{1, 1}}));
        frames.add(1, 10, c.a);
        frames.add(1, 20, c.b);
        frames.add(2, 5, make_key(0x222222, 2, 0.2, {{2, 2}}));
        frames.add(2, 25, make_key(0x222222, 2, 0.2, {{2, 2}}));
        EXPECT_EQ(pose_at(s, frames, 1, c.frame), c.pose);
        EXPECT_EQ(s.get_point(0), c.point);
        EXPECT_EQ(s.get_colour(), c.colour);
        EXPECT_EQ(s.get_width(), c.width);
        EXPECT_DOUBLE_EQ(s.get_alpha(), c.alpha);
    }
}

TEST(PoseAt, ShapeWithOneKeyframeOrNoneIsBlankElsewhere) {
    TemplateLoader lib;
    FSHAPE s(make_template(lib, "Two", 2));
    FRAME_MAP frames;
    frames.add(0, 5, make_key(9, 4, 0.5, {{30, 40}, {50, 60}}));
    // With a single keyframe there is no pair to blend. Only its own frame is stored, and frames
    // 0, 4 and 6 all give the blank pose.
    EXPECT_EQ(pose_at(s, frames, 0, 5), POSE::stored);
    EXPECT_EQ(s.get_point(1), PNT(50, 60));
    for (int frame : {0, 4, 6}) {
        // The shape is posed again before each look, so the check sees the blank result and not
        // the pose left by the previous frame.
        apply_key(s, make_key(9, 4, 0.5, {{30, 40}, {50, 60}}));
        EXPECT_EQ(pose_at(s, frames, 0, frame), POSE::blank) << frame;
        EXPECT_EQ(s.snapshot().points, std::vector<PNT>(2, PNT(0, 0))) << frame;
        EXPECT_EQ(s.get_colour(), 255);
    }
    // Asking for a shape without any keyframe also gives the blank pose.
    EXPECT_EQ(pose_at(s, frames, 1, 5), POSE::blank);  // shape 1 has no keyframe
}

}  // namespace
