/*
 * Checks FRAME_MAP, whose keys are held per (shape, frame) pair. The tests cover how add, remove
 * and get move last_frame, and how prev, next, first and last stay within one shape's keys. They
 * also cover how remove_shape and serialize renumber shapes.
 */
#include "animation/frame_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "animation_fixture.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs pairs_of(const FRAME_MAP& m) {
    Pairs out;
    for (const auto& entry : m.keys) out.push_back(entry.first);
    return out;
}

// Colour s * 1000 + f tags each key with the pair it was added under, for example 3004 for shape
// 3, frame 4, so moved keys can be told apart.
FRAME_MAP map_with(const Pairs& pairs) {
    FRAME_MAP m;
    for (auto [s, f] : pairs) m.add(s, f, make_key(s * 1000 + f, 0, 1.0, {}));
    return m;
}

TEST(FrameMap, LastFrameFollowsAddAndRemove) {
    FRAME_MAP m;
    EXPECT_EQ(m.last_frame, 0);
    EXPECT_EQ(m.add(0, 10, SHAPE_KEY{}), KEY_EDIT::done);
    EXPECT_EQ(m.add(0, 5, SHAPE_KEY{}), KEY_EDIT::done);
    EXPECT_EQ(m.last_frame, 10);
    EXPECT_EQ(m.remove(0, 10), KEY_EDIT::done);
    EXPECT_EQ(m.last_frame, 5);
    EXPECT_EQ(m.remove(0, 5), KEY_EDIT::done);
    EXPECT_EQ(m.last_frame, 0);
    EXPECT_EQ(m.size(), 0);
}

TEST(FrameMap, AddNeverOverwritesAndRemoveOfMissingPairChangesNothing) {
    FRAME_MAP m;
    EXPECT_EQ(m.add(0, 5, make_key(1, 0, 1.0, {})), KEY_EDIT::done);
    EXPECT_EQ(m.add(0, 5, make_key(2, 0, 1.0, {})), KEY_EDIT::already_there);
    EXPECT_EQ(m.get(0, 5).colour, 1);
    EXPECT_EQ(m.remove(1, 3), KEY_EDIT::no_such_keyframe);
    EXPECT_EQ(m.last_frame, 5);
    EXPECT_EQ(m.size(), 1);
}

TEST(FrameMap, RemoveRecomputesFromAllShapesAndIgnoresNegativeFrames) {
    // Removal recomputes last_frame over every shape's keys, but the key at frame -7 never takes
    // it below 0.
    FRAME_MAP m = map_with({{0, 40}, {1, 20}, {2, -7}});
    m.remove(0, 40);
    EXPECT_EQ(m.last_frame, 20);
    m.remove(1, 20);
    EXPECT_EQ(m.last_frame, 0);  // only a negative frame is left
}

TEST(FrameMap, GetOfMissingPairStoresDefaultKeyWithoutChangingLength) {
    FRAME_MAP m = map_with({{0, 3}});
    SHAPE_KEY& k = m.get(4, 4);
    EXPECT_TRUE(k.points.empty());
    EXPECT_EQ(k.colour, 255);
    EXPECT_EQ(k.width, 0);
    EXPECT_EQ(k.alpha, 1.0);
    EXPECT_TRUE(m.contains(4, 4));
    EXPECT_TRUE(m.has_keys(4));
    // get stores the key but, unlike add, leaves the length at 3 even though frame 4 is larger.
    EXPECT_EQ(m.last_frame, 3);
}

// Neighbouring shapes 1 and 3 hold keys on both sides of shape 2's, so a
// lookup that strays out of the shape's own keys shows up.
TEST(FrameMap, PrevAndNextStopAtTheShapesEnds) {
    FRAME_MAP m = map_with({{1, 5}, {1, 50}, {2, 0}, {2, 10}, {2, 20}, {3, 1}, {3, 30}});
    struct Case {
        const char* op;
        int frame;
        int expected;
    };
    // prev gives the latest key strictly before the frame and next the earliest strictly after;
    // where there is none, each stays at the shape's first or last key, so prev(2, 0) is 0 and
    // next(2, 20) is 20.
    const Case cases[] = {
        {"prev", 15, 10}, {"prev", 10, 0},  {"prev", 0, 0},   {"prev", -5, 0},
        {"prev", 20, 10}, {"prev", 99, 20}, {"next", 15, 20}, {"next", 20, 20},
        {"next", 25, 20}, {"next", 3, 10},  {"next", 0, 10},  {"next", -5, 0},
    };
    for (const Case& c : cases) {
        int got = std::string(c.op) == "prev" ? m.prev(2, c.frame) : m.next(2, c.frame);
        EXPECT_EQ(got, c.expected) << c.op << "(2, " << c.frame << ")";
    }
}

TEST(FrameMap, FirstLastAndHasKeys) {
    FRAME_MAP m = map_with({{0, 0}, {0, 30}, {1, 5}, {2, 7}, {2, 9}, {4, -2}});
    EXPECT_EQ(m.first(2), 7);
    EXPECT_EQ(m.last(2), 9);
    EXPECT_EQ(m.first(0), 0);
    EXPECT_EQ(m.last(0), 30);
    EXPECT_EQ(m.first(1), 5);
    EXPECT_EQ(m.last(1), 5);
    EXPECT_TRUE(m.has_keys(1));
    EXPECT_FALSE(m.has_keys(3));
    EXPECT_FALSE(m.has_keys(4));  // a negative frame is no keyframe of the animation
}

TEST(FrameMap, ShapeWithoutKeyframesGivesNoKeyframe) {
    FRAME_MAP m = map_with({{0, 4}, {2, 6}, {3, -2}});
    // Shape 3 holds only a key at frame -2, which counts as none, like shapes 1, 5 and -1 that
    // hold nothing.
    for (int shape : {1, 3, 5, -1}) {
        EXPECT_EQ(m.prev(shape, 5), kNoKeyframe) << shape;
        EXPECT_EQ(m.next(shape, 5), kNoKeyframe) << shape;
        EXPECT_EQ(m.first(shape), kNoKeyframe) << shape;
        EXPECT_EQ(m.last(shape), kNoKeyframe) << shape;
    }
}

TEST(FrameMap, RemoveShapeRenumbersLaterShapesAndKeepsLength) {
    const Pairs start = {{0, 0}, {0, 30}, {1, 5}, {2, 7}, {2, 9}};
    struct Case {
        int shape;
        Pairs expected;
    };
    // Shapes after the removed one move down by one; removing shape 5, which has no keys, changes
    // nothing, and last_frame stays 30 even when the shape holding frame 30 goes.
    const Case cases[] = {
        {1, {{0, 0}, {0, 30}, {1, 7}, {1, 9}}},
        {0, {{0, 5}, {1, 7}, {1, 9}}},
        {2, {{0, 0}, {0, 30}, {1, 5}}},
        {5, start},
    };
    for (const Case& c : cases) {
        FRAME_MAP m = map_with(start);
        m.remove_shape(c.shape);
        EXPECT_EQ(pairs_of(m), c.expected) << "remove_shape(" << c.shape << ")";
        EXPECT_EQ(m.last_frame, 30) << "remove_shape(" << c.shape << ")";
    }
}

TEST(FrameMap, RemoveShapeMovesTheKeysThemselves) {
    FRAME_MAP m = map_with({{0, 1}, {1, 2}, {3, 4}, {3, 8}});
    m.add(1, -3, make_key(77, 0, 1.0, {}));  // would otherwise land on the next shape
    m.remove_shape(1);
    EXPECT_EQ(pairs_of(m), (Pairs{{0, 1}, {2, 4}, {2, 8}}));
    EXPECT_EQ(m.get(2, 4).colour, 3004);
    EXPECT_EQ(m.get(2, 8).colour, 3008);
}

TEST(FrameMap, SerializeWritesRenumberedKeyframeLines) {
    FRAME_MAP m;
    m.add(0, 0, make_key(255, 3, 1.0, {{10, 20}, {30, 40}}));
    m.add(1, 4, make_key(1, 1, 0.5, {{1, 1}}));  // no file number: not written
    m.add(2, 20, make_key(-1, 255, 0.25, {{-0.5, 1e-7}}));
    m.add(7, 1, make_key(0, 0, 0.0, {}));  // beyond the table: not written
    // The table maps shape index to file number: shape 0 is written as 0 and shape 2 as 1, while
    // -1 or an index past the table's end leaves a shape out.
    std::string text = m.serialize({0, -1, 1});
    // Each line holds file number, frame, colour, width, alpha and point coordinates with six
    // decimals, ended by CR LF; colour -1 comes out as 4294967295 and 1e-7 as 0.000000.
    EXPECT_EQ(text,
              "0 0 255 3 1.000000 10.000000 20.000000 30.000000 40.000000\r\n"
              "1 20 4294967295 255 0.250000 -0.500000 0.000000\r\n");
}

}  // namespace
