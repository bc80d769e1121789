/*
 * Checks `path_length`, the tick builders (`add_ticks`, `line_ticks`, `curve_ticks`) and
 * `length_samples`. Each path is built from single points, and each tick is read back from the
 * output as a pair of elements. Lengths are taken between points truncated to whole pixels, and
 * the closing edge of a closed subpath is counted. Ticks are spaced evenly. Lines tick to the
 * right of travel and curves to the left. The phase left over at the end of one piece is carried
 * into the next. Degenerate, non-finite and huge inputs must append nothing or stay bounded.
 */
#include "geometry/path_measure.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

struct ELEMENT {
    ArtPathcode code;
    double x;
    double y;
};

// Writes each element's point into all three coordinate pairs, so a curve element made here has
// its controls on its end point.
PATH make_path(std::initializer_list<ELEMENT> elements) {
    PATH path;
    path.reset();
    for (const ELEMENT& e : elements) path.append(e.code, e.x, e.y, e.x, e.y, e.x, e.y);
    return path;
}

PATH empty_path() {
    PATH path;
    path.reset();
    return path;
}

// The tick pairs of out as (foot, tip), checking their shape on the way.
std::vector<std::pair<PNT, PNT>> ticks_of(const PATH& out) {
    std::vector<std::pair<PNT, PNT>> ticks;
    // Each tick is two elements, so an odd count means a broken tick.
    EXPECT_EQ(out.count % 2, 0);
    for (int i = 0; i + 1 < out.count; i += 2) {
        EXPECT_EQ(out[i].code, ART_MOVETO_OPEN);
        EXPECT_EQ(out[i + 1].code, ART_LINETO);
        // The output repeats each point across its coordinate slots, so x1 must equal x3 at the
        // foot and y1 must equal y3 at the tip.
        EXPECT_EQ(out[i].x1, out[i].x3);
        EXPECT_EQ(out[i + 1].y1, out[i + 1].y3);
        ticks.push_back({{out[i].x3, out[i].y3}, {out[i + 1].x3, out[i + 1].y3}});
    }
    return ticks;
}

void expect_point(PNT got, PNT want, double eps = 1e-6) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

// This is the closing edge from (100, 100) back to (0, 0).
const double kDiagonal = 100 * std::sqrt(2.0);

TEST(PathLength, MeasuresWholePixels) {
    struct Case {
        const char* name;
        PATH path;
        double want;
    } cases[] = {
        {"open, end truncated to (3, 4)",
         make_path({{ART_MOVETO_OPEN, 0, 0}, {ART_LINETO, 3.9, 4.9}}), 5},
        {"truncation is towards zero",
         make_path({{ART_MOVETO_OPEN, -3.7, 0.5}, {ART_LINETO, 3.7, -0.5}}), 6},
        {"closed subpath without a following start",
         make_path({{ART_MOVETO, 0, 0}, {ART_LINETO, 100, 0}, {ART_LINETO, 100, 100}}), 200},
        {"closing edge counted at the next start",
         make_path({{ART_MOVETO, 0, 0},
                    {ART_LINETO, 100, 0},
                    {ART_LINETO, 100, 100},
                    {ART_MOVETO, 0, 0}}),
         200 + kDiagonal},
        {"closing edge counted at an ART_END inside the path",
         make_path(
             {{ART_MOVETO, 0, 0}, {ART_LINETO, 100, 0}, {ART_LINETO, 100, 100}, {ART_END, 0, 0}}),
         200 + kDiagonal},
        {"an open subpath is not closed",
         make_path({{ART_MOVETO_OPEN, 0, 0},
                    {ART_LINETO, 100, 0},
                    {ART_LINETO, 100, 100},
                    {ART_MOVETO_OPEN, 0, 0}}),
         200},
        {"empty", empty_path(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(path_length(c.path), c.want, 1e-9);
    }
}

TEST(PathLength, CurvesAreMeasuredFromTruncatedPoints) {
    // The start, controls and end truncate to (0, 0), (10, 0), (20, 0) and (30, 0), which is a
    // straight 30.
    PATH path = make_path({{ART_MOVETO_OPEN, 0.7, 0}});
    path.append(ART_CURVETO, 10.2, 0, 20.9, 0, 30.5, 0.9);
    EXPECT_NEAR(path_length(path), 30, 1e-9);

    PATH arc = make_path({{ART_MOVETO_OPEN, 100, 0}});
    arc.append(ART_CURVETO, 100, 55, 55, 100, 0, 100);
    // The control offset 55 is close to the circle constant, so the length is only near a quarter
    // of a 100 px circle.
    EXPECT_NEAR(path_length(arc), 50 * M_PI, 0.2);
}

TEST(PathLength, NonFiniteCoordinatesGiveNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN and infinity make the length NaN, because those edges are not skipped.
    EXPECT_TRUE(
        std::isnan(path_length(make_path({{ART_MOVETO_OPEN, 0, 0}, {ART_LINETO, nan, 1}}))));
    EXPECT_TRUE(std::isnan(path_length(make_path(
        {{ART_MOVETO_OPEN, 0, 0}, {ART_LINETO, std::numeric_limits<double>::infinity(), 1}}))));
}

TEST(AddTicks, SpacesTicksEvenlyAroundAClosedOutline) {
    PATH outline = make_path(
        {{ART_MOVETO, 0, 0}, {ART_LINETO, 100, 0}, {ART_LINETO, 100, 100}, {ART_MOVETO, 0, 0}});
    PATH out = empty_path();
    add_ticks(outline, out, 4, 10);
    // The outline is 341.42 long, so with 4 ticks they fall at 0, 85.36, 170.71, 256.07 and
    // 341.42. On a closed outline that is one more than the count.
    double spacing = (200 + kDiagonal) / 4;  // about 85.36
    double r = std::sqrt(0.5);
    // Straight pieces tick to the right of travel: down, then left, then up-right.
    struct Want {
        PNT foot;
        PNT dir;
    } want[] = {
        {{0, 0}, {0, 1}},
        {{spacing, 0}, {0, 1}},
        {{100, 2 * spacing - 100}, {-1, 0}},
        {{100 - (3 * spacing - 200) * r, 100 - (3 * spacing - 200) * r}, {r, -r}},
        {{0, 0}, {r, -r}},  // the end of the closing edge lies within the slack
    };
    auto ticks = ticks_of(out);
    ASSERT_EQ(ticks.size(), std::size(want));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        expect_point(ticks[i].first, want[i].foot);
        expect_point(ticks[i].second, want[i].foot + want[i].dir * 10);
    }
}

TEST(AddTicks, RejectsInputWithoutSensibleTicks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PATH line = make_path({{ART_MOVETO_OPEN, 0, 0}, {ART_LINETO, 100, 0}});
    struct Case {
        const char* name;
        PATH path;
        int n;
        double tick;
    } cases[] = {
        {"no ticks", line, 0, 5},
        {"negative count", line, -3, 5},
        {"tick length NaN", line, 4, nan},
        {"empty path", empty_path(), 4, 5},
        {"a single point", make_path({{ART_MOVETO, 5, 5}}), 4, 5},
        {"zero length", make_path({{ART_MOVETO_OPEN, 5, 5}, {ART_LINETO, 5.9, 5.2}}), 4, 5},
        {"NaN coordinate", make_path({{ART_MOVETO_OPEN, 0, 0}, {ART_LINETO, nan, 0}}), 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PATH out = empty_path();
        add_ticks(c.path, out, c.n, c.tick);
        EXPECT_EQ(out.count, 0);
    }
}

TEST(AddTicks, SkipsPiecesWithoutLength) {
    PATH path = make_path({{ART_MOVETO_OPEN, 0, 0},
                           {ART_LINETO, 0, 0},
                           {ART_LINETO, 10, 0},
                           {ART_LINETO, 10.5, 0.5}});
    // The pieces measure 0, 10, 0, 0 and 10 after truncation. Their total of 20 over 4 ticks gives
    // a spacing of 5, and the feet follow from that.
    path.append(ART_CURVETO, 10, 0, 10, 0, 10, 0);  // a curve on one point
    path.append(ART_LINETO, 10, 10, 10, 10, 10, 10);
    PATH out = empty_path();
    add_ticks(path, out, 4, 1);
    auto ticks = ticks_of(out);
    ASSERT_EQ(ticks.size(), 5u);
    PNT feet[] = {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        expect_point(ticks[i].first, feet[i]);
    }
}

TEST(AddTicks, AHugeCountIsBounded) {
    PATH line = make_path({{ART_MOVETO_OPEN, 0, 0}, {ART_LINETO, 700, 0}});
    line.append(ART_CURVETO, 700, 300, 0, 300, 0, 0);
    PATH out = empty_path();
    // The tick count is capped near kMaxTicks, however large the count asked for.
    add_ticks(line, out, INT_MAX, 1);
    EXPECT_GE(out.count, 2 * kMaxTicks);
    EXPECT_LE(out.count, 2 * (kMaxTicks + 10));
}

TEST(LineTicks, TicksAndCarriesThePhase) {
    PATH out = empty_path();
    // Arguments are the output, the ends, the phase, the spacing and the tick length. Ticks fall
    // at 0, 50 and 100, and the next one would be at 150, so 50 is carried.
    EXPECT_NEAR(line_ticks(out, 0, 0, 100, 0, 0, 50, 10), 50, 1e-9);
    auto ticks = ticks_of(out);
    ASSERT_EQ(ticks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expect_point(ticks[i].first, {50.0 * i, 0});
        expect_point(ticks[i].second, {50.0 * i, 10});  // down the canvas: right of travel
    }
}

TEST(LineTicks, UnusableInputAppendsNothingAndEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int x1;
        double phase;
        double spacing;
        double tick;
        double carried;
    } cases[] = {
        {"zero length keeps the phase", 0, 7, 5, 1, 7},
        {"zero spacing", 100, 0, 0, 1, -100},
        {"negative spacing", 100, 0, -5, 1, -100},
        {"NaN spacing", 100, 0, nan, 1, -100},
        {"infinite spacing", 100, 0, inf, 1, -100},
        {"NaN tick", 100, 0, 5, nan, -100},
        {"NaN phase", 100, nan, 5, 1, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PATH out = empty_path();
        double carried = line_ticks(out, 0, 0, c.x1, 0, c.phase, c.spacing, c.tick);
        EXPECT_EQ(out.count, 0);
        if (std::isnan(c.carried))
            EXPECT_TRUE(std::isnan(carried));
        else
            EXPECT_EQ(carried, c.carried);
    }
    // A spacing below the rounding step of the phase still ends.
    PATH out = empty_path();
    // 1e-300 is below the rounding step of 50, so adding the spacing never advances the phase. The
    // tick cap is what ends the loop.
    line_ticks(out, 0, 0, 100, 0, 50, 1e-300, 1);
    EXPECT_LE(out.count, 2 * (kMaxTicks + 1));
}

TEST(CurveTicks, TickToTheLeftOfTravel) {
    const CUBIC right{{{0, 0}, {10, 0}, {20, 0}, {30, 0}}};
    PATH out = empty_path();
    // On length 30 with spacing 10 the ticks fall at 0, 10, 20 and 30, and 10 is carried to the
    // next tick.
    EXPECT_NEAR(curve_ticks(right, out, 0, 10, 5), 10, 1e-9);
    auto ticks = ticks_of(out);
    ASSERT_EQ(ticks.size(), 4u);  // the end counts within the slack
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expect_point(ticks[i].first, {10.0 * i, 0});
        expect_point(ticks[i].second, {10.0 * i, -5});  // up the canvas
    }

    // On a quarter circle run clockwise the left of travel points outwards.
    const CUBIC arc{{{100, 0}, {100, 55.22847498}, {55.22847498, 100}, {0, 100}}};
    PATH arc_out = empty_path();
    double carried = curve_ticks(arc, arc_out, 3, 15, 10);
    auto arc_ticks = ticks_of(arc_out);
    ASSERT_EQ(arc_ticks.size(), 11u);  // at 3, 18, ..., 153 of about 157.08
    // The next tick would fall at 168, past the arc's 50π ≈ 157.08.
    EXPECT_NEAR(carried, 168 - 50 * M_PI, 0.1);
    for (std::size_t i = 0; i < arc_ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(std::hypot(arc_ticks[i].first.x, arc_ticks[i].first.y), 100, 0.05);
        EXPECT_NEAR(std::hypot(arc_ticks[i].second.x, arc_ticks[i].second.y), 110, 0.05);
    }
    // Evenly spaced along the arc: 15 pixels apart is an angle of 0.15.
    for (std::size_t i = 1; i < arc_ticks.size(); ++i) {
        SCOPED_TRACE(i);
        PNT a = arc_ticks[i - 1].first;
        PNT b = arc_ticks[i].first;
        // On radius 100, an arc length of 15 is 15/100 rad.
        EXPECT_NEAR(std::atan2(b.y, b.x) - std::atan2(a.y, a.x), 0.15, 0.002);
    }
}

TEST(CurveTicks, DegenerateCurvesAppendNothingUndefined) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CUBIC cases[] = {
        {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}},
        {{{0, 0}, {nan, 0}, {2, 0}, {3, 0}}},
    };
    for (const CUBIC& c : cases) {
        PATH out = empty_path();
        // A curve on one point, or one with a NaN control, returns a carry of 0.
        EXPECT_EQ(curve_ticks(c, out, 0, 1, 1), 0);
        EXPECT_EQ(out.count, 0);
    }
    // Zero legs: the ticks at the ends take their side from the next point.
    PATH out = empty_path();
    // The end legs have zero length, so the side of travel comes from the inner control points,
    // giving +x travel and tips at y = -5.
    curve_ticks(CUBIC{{{0, 0}, {0, 0}, {30, 0}, {30, 0}}}, out, 0, 10, 5);
    auto ticks = ticks_of(out);
    ASSERT_EQ(ticks.size(), 4u);
    for (const auto& [foot, tip] : ticks) {
        EXPECT_NEAR(foot.y, 0, 1e-9);
        EXPECT_NEAR(tip.y, -5, 1e-9);
    }
}

TEST(LengthSamples, PiecesCoverTheCurveWithinTheirBound) {
    const CUBIC line{{{0, 0}, {10, 0}, {20, 0}, {30, 0}}};
    std::vector<double> params{0};
    std::vector<double> lengths;
    // The 30 px line is halved three times, to 3.75 ≤ 5, which gives 8 pieces. Afterwards
    // params[i] is i/8, the start parameter of each piece.
    EXPECT_NEAR(length_samples(line, params, lengths, 0, 1, 0.1, 5), 30, 1e-9);
    ASSERT_EQ(lengths.size(), 8u);  // halved until each is at most 5
    ASSERT_EQ(params.size(), lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lengths[i], 3.75, 1e-9);
        EXPECT_NEAR(params[i], i / 8.0, 1e-12);
    }

    // A bound below what the depth limit can reach stops at the limit.
    params = {0};
    lengths.clear();
    EXPECT_NEAR(length_samples(line, params, lengths, 0, 1, 0.1, 1e-9), 30, 1e-9);
    // An unreachable bound halves to the depth limit, which gives 2^kMaxSubdivision pieces.
    EXPECT_EQ(lengths.size(), std::size_t{1} << kMaxSubdivision);
}

}  // namespace
