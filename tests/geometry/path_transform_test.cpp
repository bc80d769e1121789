/*
 * Tests three path operations: append_path, which copies one path's elements behind another's;
 * path_box, which measures the extent of every coordinate pair; and fit_to_segment, which maps a
 * path's box onto a line segment. make_path builds a path from (code, point) pairs and writes the
 * point into all three pairs of each element, so the box of a line path is just its points. The
 * fit tests use hand-traced coordinates: the box's left edge lands on the segment start, its right
 * edge on the end, and its vertical middle on the segment itself, scaled by segment length over
 * box width.
 */
#include "geometry/path_transform.h"

#include <gtest/gtest.h>

namespace {

PATH make_path(std::initializer_list<std::pair<ArtPathcode, PNT>> elements, int wind = 2) {
    PATH p(wind);
    p.reset();
    for (auto [code, pt] : elements) p.append(code, pt, pt, pt);
    return p;
}

TEST(AppendPath, CopiesEveryElementBehindTheTarget) {
    PATH dst = make_path({{ART_MOVETO, {1, 1}}}, 0);
    PATH src = make_path({{ART_MOVETO_OPEN, {2, 2}}, {ART_LINETO, {3, 3}}});
    append_path(dst, src);
    ASSERT_EQ(dst.count, 3);
    // dst keeps its own wind of 0 rather than taking the source's 2, and src keeps both its
    // elements.
    EXPECT_EQ(dst.wind, 0);
    EXPECT_EQ(dst[1].code, ART_MOVETO_OPEN);
    EXPECT_EQ(dst[2].x3, 3);
    EXPECT_EQ(dst[3].code, ART_END);
    EXPECT_EQ(src.count, 2);
}

TEST(AppendPath, EmptySourceLeavesTheTarget) {
    PATH dst = make_path({{ART_MOVETO, {1, 1}}});
    PATH empty(2);
    append_path(dst, empty);  // no array at all
    empty.reset();
    // A reset path with zero elements is the second empty case, and it must append nothing either.
    append_path(dst, empty);
    EXPECT_EQ(dst.count, 1);
    EXPECT_EQ(dst[1].code, ART_END);
}

TEST(AppendPath, GrowsPastTheFirstArrayAndOntoItself) {
    PATH dst(2);  // no array yet
    PATH src(2);
    src.reset();
    for (int i = 0; i < 20; ++i) src.line_to(PNT(i, 0));
    append_path(dst, src);
    // Appending dst to itself must read all 20 original elements even though the array they live
    // in is the one being grown, which gives 40 elements plus room for the terminator.
    append_path(dst, dst);
    ASSERT_EQ(dst.count, 40);
    EXPECT_GE(dst.capacity, 41);
    EXPECT_EQ(dst[39].x3, 19);
    EXPECT_EQ(dst[40].code, ART_END);
}

TEST(FitToSegment, MapsTheBoxOntoTheSegment) {
    // Box (0, -1)..(2, 1).
    PATH src = make_path(
        {{ART_MOVETO, {0, 0}}, {ART_LINETO, {2, 0}}, {ART_LINETO, {1, 1}}, {ART_LINETO, {1, -1}}},
        0);
    // The box is 2 wide and the segment is 10 long, so the scale is 5: (1, 1) becomes (10 + 5, 10
    // + 5) = (15, 15).
    PATH out = fit_to_segment(src, {10, 10}, {20, 10});
    ASSERT_EQ(out.count, 4);
    // The result takes wind 2 even though the source had 0.
    EXPECT_EQ(out.wind, 2);
    EXPECT_EQ(out[4].code, ART_END);
    EXPECT_EQ(PNT(out[0].x3, out[0].y3), PNT(10, 10));
    EXPECT_EQ(PNT(out[1].x3, out[1].y3), PNT(20, 10));
    EXPECT_EQ(PNT(out[2].x3, out[2].y3), PNT(15, 15));
    EXPECT_EQ(PNT(out[3].x3, out[3].y3), PNT(15, 5));
    // Moves and lines keep their point in (x3, y3) only.
    EXPECT_EQ(out[2].x1, 0);
    EXPECT_EQ(out[2].y2, 0);
    // The result can grow like any path.
    out.line_to(PNT(1, 1));
    EXPECT_EQ(out.count, 5);
    EXPECT_EQ(out[5].code, ART_END);
}

TEST(FitToSegment, TurnsWithTheSegment) {
    PATH src = make_path({{ART_MOVETO, {0, -5}}, {ART_LINETO, {10, 5}}});
    // The box runs x 0..10 and y -5..5, and the segment points down with length 100, so the scale
    // is 10. Box y turns into -x along this direction, so (0, -5) goes to (100 + 50, 100).
    PATH down = fit_to_segment(src, {100, 100}, {100, 200});
    EXPECT_EQ(PNT(down[0].x3, down[0].y3), PNT(150, 100));
    EXPECT_EQ(PNT(down[1].x3, down[1].y3), PNT(50, 200));
}

TEST(FitToSegment, CurvesCountAllPairsInTheBox) {
    PATH src(2);
    src.reset();
    src.append(ART_MOVETO, PNT(0, 0), PNT(0, 0), PNT(0, 0));
    src.append(ART_CURVETO, PNT(1, 2), PNT(3, -2), PNT(4, 0));
    const PATH_BOX box = path_box(src);
    EXPECT_EQ(box.x_min, 0);
    EXPECT_EQ(box.x_max, 4);
    EXPECT_EQ(box.y_min, -2);
    EXPECT_EQ(box.y_max, 2);
    // The box width is 4 and the segment length is 8, so every pair doubles, control points
    // included: (1, 2) becomes (2, 4).
    PATH out = fit_to_segment(src, {0, 0}, {8, 0});
    EXPECT_EQ(out[1].code, ART_CURVETO);
    EXPECT_EQ(PNT(out[1].x1, out[1].y1), PNT(2, 4));
    EXPECT_EQ(PNT(out[1].x2, out[1].y2), PNT(6, -4));
    EXPECT_EQ(PNT(out[1].x3, out[1].y3), PNT(8, 0));
}

TEST(PathBox, EmptyPathKeepsTheStartingValues) {
    PATH empty(2);
    empty.reset();
    // With no elements the box keeps its starting extremes, so its width comes out negative, and
    // fitting an empty path yields an empty path.
    EXPECT_LT(path_box(empty).width(), 0);
    EXPECT_EQ(fit_to_segment(empty, {0, 0}, {1, 0}).count, 0);
}

}  // namespace
