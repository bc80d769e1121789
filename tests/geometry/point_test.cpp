/*
 * Checks the point helpers against hand-worked coordinates, comparing each result within 1e-12
 * through expect_point.
 */
#include "geometry/point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expect_point(PNT got, PNT want) {
    EXPECT_NEAR(got.x, want.x, 1e-12);
    EXPECT_NEAR(got.y, want.y, 1e-12);
}

TEST(Point, Rot90TurnsByQuarterTurnsWithNegativeCounts) {
    struct Case {
        int n;
        PNT want;
    } cases[] = {{0, {1, 2}}, {1, {2, -1}},  {2, {-1, -2}}, {3, {-2, 1}},
                 {4, {1, 2}}, {-1, {-2, 1}}, {-4, {1, 2}},  {-4001, {-2, 1}}};
    // -4001 equals 3 modulo 4, so its result must match the rows for 3 and -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        expect_point(rot90({1, 2}, c.n), c.want);
    }
}

TEST(Point, MirrorReflectsAcrossTheLine) {
    expect_point(mirror({0, 1}, {-1, 0}, {1, 0}), {0, -1});
    expect_point(mirror({3, 4}, {0, 0}, {10, 0}), {3, -4});
    // Reflecting across the line y = x swaps the coordinates, so (2, 0) becomes (0, 2).
    expect_point(mirror({2, 0}, {0, 0}, {1, 1}), {0, 2});
}

TEST(Point, SegmentNormalLiesRightOfTravelOnTheCanvas) {
    expect_point(segment_normal({0, 0}, {10, 0}, 5), {0, 5});
    expect_point(segment_normal({0, 0}, {10, 0}, -5), {0, -5});
    expect_point(segment_normal({0, 0}, {0, 10}, 2), {-2, 0});
}

TEST(Point, MiterPointMeetsOffsetLines) {
    // The result is an offset from the middle point. Added to (10, 0), the offset (-2, 2) gives
    // (8, 2), where the lines y = 2 and x = 8 cross; those lines run parallel to the two segments
    // at distance 2.
    expect_point(miter_point({0, 0}, {10, 0}, {10, 10}, 2), {-2, 2});
    // Straight continuation falls back to the averaged normal.
    expect_point(miter_point({0, 0}, {10, 0}, {20, 0}, 3), {0, 3});
}

}  // namespace
