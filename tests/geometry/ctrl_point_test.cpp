/*
 * Checks how `position` works out a control point's coordinates from its kind and the slots it
 * links to, and that `place` sets them back. Slots are built by the helpers below into a
 * `CTRL_POINTS` array. The tests then cover absolute and special points, the relative kinds, round
 * trips through `place`, and links that are coincident, cyclic or out of range.
 */
#include "geometry/ctrl_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a slot of any kind, with `from` and `to` as slot indices and `u`, `v` as the parameters
// that kind reads.
CTRL_POINT linked(int kind, int from, int to, double u, double v) {
    CTRL_POINT p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.u = u;
    p.v = v;
    return p;
}

// The -1 links lie outside any array, so the point has no frame.
CTRL_POINT absolute(double u, double v) {
    return linked(PTA, -1, -1, u, v);
}

void expect_point(PNT got, PNT want) {
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
}

TEST(CtrlPoint, AbsoluteTruncatesTowardsZeroSpecialKeepsFractions) {
    CTRL_POINTS slots{absolute(-0.5, 3.9), linked(PTSPEC, -1, -1, -0.5, 3.9), absolute(-2.7, 2.7)};
    // An absolute point truncates towards zero: (-0.5, 3.9) gives (0, 3) and (-2.7, 2.7) gives
    // (-2, 2).
    expect_point(position(slots, 0), {0, 3});
    expect_point(position(slots, 1), {-0.5, 3.9});
    expect_point(position(slots, 2), {-2, 2});
}

TEST(CtrlPoint, RelativeKindsFollowTheirFrame) {
    CTRL_POINTS slots{absolute(100, 100),          absolute(200, 100),
                      linked(PTR, 0, 0, 10, -5),  // fixed offset from slot 0
                      linked(PTD, 0, 1, 10, 0),   // 10 px towards slot 1
                      linked(PTD, 0, 1, 0, 10),   // 10 px right of travel
                      linked(PTX, 0, 1, 0.5, 0),  // midpoint
                      linked(PTXY, 0, 1, 0.5, 0.1)};
    expect_point(position(slots, 2), {110, 95});
    // Travel from slot 0 to slot 1 is +x, so u = 10 moves along it and v moves to its right, which
    // is +y on the canvas.
    expect_point(position(slots, 3), {110, 100});
    expect_point(position(slots, 4), {100, 110});
    expect_point(position(slots, 5), {150, 100});
    // With PTXY both parameters scale with the 100 px segment: u = 0.5 gives x 150, and v = 0.1
    // gives 10 px to the right, so y is 110.
    expect_point(position(slots, 6), {150, 110});

    slots[1] = absolute(100, 300);  // turn the segment to point down the canvas
    expect_point(position(slots, 3), {100, 110});
    // Travel is now +y, so the right of travel is -x: (100 - 10, 100).
    expect_point(position(slots, 4), {90, 100});
    expect_point(position(slots, 5), {100, 200});
    slots[0] = absolute(0, 0);
    // PTR follows only `from`, so moving slot 0 moves the point by the same amount.
    expect_point(position(slots, 2), {10, -5});
}

TEST(CtrlPoint, PlaceIsTheInverseOfPosition) {
    CTRL_POINTS slots{absolute(10, 20),
                      absolute(110, 20),
                      linked(PTD, 0, 1, 0, 0),
                      linked(PTXY, 0, 1, 0, 0),
                      linked(PTSPEC, -1, -1, 0, 0),
                      linked(PTR, 0, -1, 0, 0)};
    for (int i = 2; i < 6; ++i) {
        SCOPED_TRACE(i);
        place(slots, i, {40, 57});
        expect_point(position(slots, i), {40, 57});
        PNT here = position(slots, i);
        place(slots, i, here);
        expect_point(position(slots, i), here);
    }
    place(slots, 0, {3.7, -8.2});
    // Placing an absolute point truncates it just as `position` does.
    expect_point(position(slots, 0), {3, -8});
}

TEST(CtrlPoint, CoincidentFrameAndCyclesStayFinite) {
    // from == to: no direction, the point sits at its origin.
    CTRL_POINTS same{absolute(5, 5), absolute(5, 5), linked(PTXY, 0, 1, 3, 4)};
    expect_point(position(same, 2), {5, 5});
    place(same, 2, {50, 50});
    EXPECT_FALSE(std::isnan(same[2].u));
    expect_point(position(same, 2), {5, 5});

    // A cycle of links terminates and yields finite coordinates.
    CTRL_POINTS cycle{linked(PTR, 1, 1, 1, 1), linked(PTR, 0, 0, 2, 2)};
    PNT p = position(cycle, 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    CTRL_POINTS self{linked(PTD, 0, 0, 3, 3)};
    p = position(self, 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // A link outside the array is treated as no link.
    CTRL_POINTS dangling{linked(PTR, 7, 7, 4, 5)};
    expect_point(position(dangling, 0), {4, 5});
}

}  // namespace
