#include "geometry/cubic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const CUBIC kStraight{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
// A quarter circle of radius 100 about the origin, from (100, 0) to (0, 100):
// heading down the canvas at its start, left at its end.
constexpr double kKappa = 0.5522847498;
const CUBIC kQuarter{{{100, 0}, {100, 100 * kKappa}, {100 * kKappa, 100}, {0, 100}}};

void expect_point(PNT got, PNT want, double eps = 1e-9) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

void expect_cubic(const CUBIC& got, const CUBIC& want) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expect_point(got.p[i], want.p[i]);
    }
}

bool finite_path(const PATH& path) {
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path[i];
        for (double v : {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3})
            if (!std::isfinite(v)) return false;
    }
    return true;
}

TEST(Cubic, SplitHalfOfAStraightCubic) {
    CUBIC left, right;
    split_half(kStraight, left, right);
    expect_cubic(left, CUBIC{{{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}}});
    expect_cubic(right, CUBIC{{{1.5, 0}, {2, 0}, {2.5, 0}, {3, 0}}});
}

TEST(Cubic, BezierLeft) {
    const CUBIC arch{{{0, 0}, {1, 1}, {2, 1}, {3, 0}}};
    struct Case {
        double t;
        CUBIC want;
    } cases[] = {
        {1, arch},
        {0, CUBIC{{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {0.5, CUBIC{{{0, 0}, {0.5, 0.5}, {1, 0.75}, {1.5, 0.75}}}},
        // Outside 0..1 the same polynomial is extrapolated.
        {2, CUBIC{{{0, 0}, {2, 2}, {4, 0}, {6, -6}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        expect_cubic(bezier_left(arch, c.t), c.want);
    }
}

TEST(Cubic, PointAtIsTheEndOfTheLeftPart) {
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
        SCOPED_TRACE(t);
        expect_point(point_at(kQuarter, t), bezier_left(kQuarter, t).p[3]);
    }
}

TEST(Cubic, NormalPointsLeftOfTravel) {
    for (double t : {0.0, 0.3, 0.5, 1.0}) {
        SCOPED_TRACE(t);
        expect_point(normal_at(kStraight, t), {0, -1});
    }
    // Heading down the canvas at its start, the left is +x; heading left at
    // its end, the left is down.
    expect_point(normal_at(kQuarter, 0), {1, 0});
    expect_point(normal_at(kQuarter, 1), {0, 1});
}

TEST(Cubic, NormalWithoutDerivativeUsesTheNextDistinctPoint) {
    struct Case {
        CUBIC c;
        double t;
        PNT want;
    } cases[] = {
        // First leg of zero length: the direction P0 -> P2 (right).
        {{{{0, 0}, {0, 0}, {10, 0}, {10, 10}}}, 0, {0, -1}},
        // Last leg of zero length: the direction P1 -> P3 (down).
        {{{{0, 0}, {10, 0}, {10, 10}, {10, 10}}}, 1, {1, 0}},
        // Three equal points: the direction P0 -> P3.
        {{{{0, 0}, {0, 0}, {0, 0}, {0, 10}}}, 0, {1, 0}},
        // A cusp half way: the nearer end's first leg.
        {{{{0, 0}, {1, 1}, {0, 1}, {1, 0}}}, 0.5, {-std::sqrt(0.5), -std::sqrt(0.5)}},
        // No direction at all.
        {{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, 0.5, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        expect_point(normal_at(c.c, c.t), c.want);
    }
}

TEST(Cubic, ArcLength) {
    EXPECT_EQ(arc_length(kStraight, 0.1), 3);  // polygon equals chord at once
    EXPECT_NEAR(arc_length(kQuarter, 0.1), 50 * M_PI, 0.1);
    EXPECT_NEAR(arc_length(kQuarter, 0.001), 50 * M_PI, 0.05);
    EXPECT_EQ(arc_length(CUBIC{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, 0.1), 0);
}

TEST(Cubic, OffsetError) {
    const CUBIC below{{{0, 5}, {1, 5}, {2, 5}, {3, 5}}};
    EXPECT_DOUBLE_EQ(offset_error(kStraight, below, 5, 5), 0);
    EXPECT_DOUBLE_EQ(offset_error(kStraight, below, 4, 4), 25 - 16);
    EXPECT_DOUBLE_EQ(offset_error(kStraight, kStraight, 0, 0), 0);
}

TEST(Cubic, OffsetOfAStraightCubicIsOneParallelSegment) {
    PATH out;
    out.reset();
    EXPECT_EQ(offset_curve(kStraight, 5, 5, true, out), 1);
    ASSERT_EQ(out.count, 2);
    EXPECT_EQ(out[0].code, ART_MOVETO);
    expect_point({out[0].x3, out[0].y3}, {0, 5});
    EXPECT_EQ(out[1].code, ART_CURVETO);
    expect_point({out[1].x1, out[1].y1}, {1, 5});
    expect_point({out[1].x2, out[1].y2}, {2, 5});
    expect_point({out[1].x3, out[1].y3}, {3, 5});

    // Distance zero gives the curve itself; without the flag no move-to.
    PATH same;
    same.reset();
    EXPECT_EQ(offset_curve(kQuarter, 0, 0, false, same), 1);
    ASSERT_EQ(same.count, 1);
    EXPECT_EQ(same[0].code, ART_CURVETO);
    expect_point({same[0].x1, same[0].y1}, kQuarter.p[1]);
    expect_point({same[0].x3, same[0].y3}, kQuarter.p[3]);
}

TEST(Cubic, OffsetWithGrowingDistance) {
    // Beside a straight cubic a linearly growing distance is met exactly by the
    // line from P0 to P3 + (0, 10).
    PATH line;
    line.reset();
    EXPECT_EQ(offset_curve(kStraight, 0, 10, true, line), 1);
    ASSERT_EQ(line.count, 2);
    expect_point({line[0].x3, line[0].y3}, {0, 0});
    expect_point({line[1].x1, line[1].y1}, {1, 10.0 / 3});
    expect_point({line[1].x2, line[1].y2}, {2, 20.0 / 3});
    expect_point({line[1].x3, line[1].y3}, {3, 10});

    // Beside the arc it subdivides; the pieces run from start to end and only
    // the first starts a subpath.
    PATH out;
    out.reset();
    int n = offset_curve(kQuarter, 0, 10, true, out);
    EXPECT_GT(n, 1);
    ASSERT_EQ(out.count, n + 1);
    EXPECT_EQ(out[0].code, ART_MOVETO);
    expect_point({out[0].x3, out[0].y3}, {100, 0});
    double last_radius = 100;
    double last_y = 0;
    for (int i = 1; i < out.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].code, ART_CURVETO);
        double radius = std::hypot(out[i].x3, out[i].y3);
        EXPECT_LT(radius, last_radius);
        EXPECT_GT(out[i].y3, last_y);
        last_radius = radius;
        last_y = out[i].y3;
    }
    expect_point({out[out.count - 1].x3, out[out.count - 1].y3}, {0, 90});
}

TEST(Cubic, OffsetOfAnArcLiesOnTheRightOfTravel) {
    // The quarter circle runs clockwise on the canvas, so its right is the
    // centre: a distance of 10 gives radius 90, -10 radius 110.
    for (double d : {10.0, -10.0}) {
        SCOPED_TRACE(d);
        PATH out;
        out.reset();
        int n = offset_curve(kQuarter, d, d, true, out);
        ASSERT_EQ(out.count, n + 1);
        PNT from{out[0].x3, out[0].y3};
        for (int i = 1; i < out.count; ++i) {
            CUBIC piece{
                {from, {out[i].x1, out[i].y1}, {out[i].x2, out[i].y2}, {out[i].x3, out[i].y3}}};
            for (double t = 0; t <= 1; t += 0.125) {
                PNT p = point_at(piece, t);
                EXPECT_NEAR(std::hypot(p.x, p.y), 100 - d, 0.1);
            }
            from = piece.p[3];
        }
    }
}

TEST(Cubic, PathologicalCurvesTerminate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CUBIC cases[] = {
        {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}},          // one point
        {{{0, 0}, {0, 0}, {50, 80}, {100, 0}}},      // zero first leg
        {{{0, 0}, {50, 80}, {100, 0}, {100, 0}}},    // zero last leg
        {{{0, 0}, {0, 0}, {100, 0}, {100, 0}}},      // both end legs zero
        {{{0, 0}, {40, 40}, {40, 40}, {100, 0}}},    // zero middle leg
        {{{0, 0}, {100, 100}, {0, 100}, {100, 0}}},  // cusp
        {{{0, 0}, {100, 0}, {0, 0}, {100, 0}}},      // doubles back on itself
        {{{0, 0}, {nan, 0}, {2, 0}, {3, 0}}},
        {{{0, 0}, {1, 0}, {2, inf}, {3, 0}}},
        {{{1e300, 0}, {-1e300, 1e300}, {1e300, 1e300}, {0, -1e300}}},  // overflows
        {{{1e150, 0}, {-1e150, 1e150}, {1e150, 1e150}, {0, -1e150}}},  // beyond rounding
        {{{0, 0}, {1e-160, 1e-160}, {2e-160, 0}, {3e-160, 1e-160}}},   // underflows
    };
    for (const CUBIC& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p[0].x << "," << c.p[1].x << "," << c.p[2].x);
        for (double d : {0.0, 10.0, -7.0}) {
            PATH out;
            out.reset();
            int n = offset_curve(c, d, d + 3, true, out);
            // Only pieces along a cusp may reach the depth bound, not the
            // whole curve.
            EXPECT_LE(n, 256);
            EXPECT_TRUE(finite_path(out));
        }
        arc_length(c, 0.1);
        arc_length(c, 0);
        normal_at(c, 0.5);
    }
}

TEST(Cubic, ZeroLegsStillOffsetAccurately) {
    // With a zero leg the normal comes from the next distinct control point,
    // so the offset converges like any other curve instead of hitting the bound.
    const CUBIC c{{{0, 0}, {0, 0}, {100, 0}, {100, 0}}};
    PATH out;
    out.reset();
    int n = offset_curve(c, 5, 5, true, out);
    EXPECT_LE(n, 4);
    for (int i = 0; i < out.count; ++i) EXPECT_NEAR(out[i].y3, 5, 1e-9);
}

}  // namespace
