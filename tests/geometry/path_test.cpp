/*
 * Tests PATH, a growable array of ArtBpath elements that keeps an ART_END element one slot past
 * count. Each test resets or constructs a path, appends with line_to, move_to or append, and then
 * checks count, the stored pairs and that terminator. The copy and move tests also check which
 * object owns which array afterwards: a copy gets its own storage, while a move or release leaves
 * a null array and a zero count.
 */
#include "geometry/path.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// However often the array grows, every element stays where it was written
// and the terminator follows the last one.
TEST(Path, AppendKeepsEveryElementAndTheEndAcrossGrowth) {
    PATH p;
    p.reset();
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.items[0].code, ART_END);
    for (int i = 0; i < 1000; ++i) {
        p.line_to({double(i), double(-i)});
        ASSERT_EQ(p.count, i + 1);
        // This is checked inside the loop so that a terminator lost during one reallocation is
        // caught at the exact count where it happened.
        ASSERT_EQ(p.items[p.count].code, ART_END) << "after " << p.count;
    }
    for (int i = 0; i < p.count; ++i) {
        EXPECT_EQ(p.items[i].code, ART_LINETO);
        // line_to stores its point in (x3, y3), so element i must still hold (i, -i) after every
        // reallocation.
        EXPECT_EQ(p.items[i].x3, i);
        EXPECT_EQ(p.items[i].y3, -i);
    }
}

TEST(Path, AppendStoresAllThreePairsAndReturnsCount) {
    PATH p;
    p.reset();
    EXPECT_EQ(p.append(ART_CURVETO, 1, 2, 3, 4, 5, 6), 1);
    const ArtBpath& e = p[0];
    EXPECT_EQ(e.code, ART_CURVETO);
    EXPECT_EQ(e.x1, 1);
    EXPECT_EQ(e.y1, 2);
    EXPECT_EQ(e.x2, 3);
    EXPECT_EQ(e.y2, 4);
    EXPECT_EQ(e.x3, 5);
    EXPECT_EQ(e.y3, 6);
    // The single point given to move_to shows up in both x1 and y3, and the returned 2 is the new
    // count.
    EXPECT_EQ(p.move_to({7, 8}), 2);
    EXPECT_EQ(p[1].x1, 7);
    EXPECT_EQ(p[1].y3, 8);
}

TEST(Path, CopyIsDeep) {
    PATH src(0);
    src.reset();
    for (int i = 0; i < 20; ++i) src.line_to({double(i), double(-i)});
    PATH copy(src);
    // Different array pointers prove the copy is deep, so the writes to the copy below must leave
    // src unchanged.
    EXPECT_NE(copy.items, src.items);
    EXPECT_EQ(copy.count, 20);
    EXPECT_EQ(copy.wind, 0);
    EXPECT_EQ(copy.items[20].code, ART_END);
    copy.line_to({99, 99});
    copy.items[0].x3 = 42;
    EXPECT_EQ(src.count, 20);
    EXPECT_EQ(src.items[0].x3, 0);

    PATH empty;
    empty.reset();
    PATH empty_copy = empty;
    EXPECT_EQ(empty_copy.count, 0);
    EXPECT_EQ(empty_copy.items[0].code, ART_END);
}

TEST(Path, MoveTransfersTheArrayAndReleaseForgetsIt) {
    PATH a;
    a.reset();
    a.line_to({1, 1});
    ArtBpath* items = a.items;
    PATH b(std::move(a));
    EXPECT_EQ(b.items, items);
    // The moved-from path is left in the same state that release produces: no array and a count of
    // 0.
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(a.count, 0);
    b.release();
    EXPECT_EQ(b.items, nullptr);
    EXPECT_EQ(b.count, 0);
    b.line_to({2, 2});  // appending to a released path starts a fresh array
    EXPECT_EQ(b.count, 1);
    EXPECT_EQ(b.items[1].code, ART_END);
}

}  // namespace
