/*
 * Tests how glyphs become path elements at three levels. outline_contours turns a FreeType outline
 * into OUTLINE_CONTOUR records; append_outline turns records into moves, lines and cubic curves
 * placed at an origin with y flipped; text_outline draws a string in a named font. The
 * record-level tests build their inputs by hand so every expected coordinate can be traced. The
 * text_outline tests load a real face and compare measured extents and advances with the font's
 * proportions. The glyph lookup through shared_face happens while font_lock() is held.
 */
#include "geometry/text_outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "geometry/font_face.h"
#include "geometry/no_fonts.h"

namespace {

// An expected path element: its code plus the pairs a, b and c, compared against (x1, y1), (x2,
// y2) and (x3, y3).
struct ELEMENT {
    ArtPathcode code;
    PNT a;
    PNT b;
    PNT c;
};

// Moves and lines repeat their point in all three pairs, the form the converted paths are expected
// to have, so expect_path can compare every pair.
ELEMENT move(PNT p) {
    return {ART_MOVETO, p, p, p};
}
ELEMENT line(PNT p) {
    return {ART_LINETO, p, p, p};
}
ELEMENT curve(PNT a, PNT b, PNT c) {
    return {ART_CURVETO, a, b, c};
}

// Requires the exact element count first, then each pair within 1e-9, then ART_END right after the
// last element.
void expect_path(const PATH& path, const std::vector<ELEMENT>& want) {
    ASSERT_EQ(path.count, static_cast<int>(want.size()));
    for (int i = 0; i < path.count; ++i) {
        SCOPED_TRACE(i);
        const ArtBpath& e = path[i];
        EXPECT_EQ(e.code, want[i].code);
        EXPECT_NEAR(e.x1, want[i].a.x, 1e-9);
        EXPECT_NEAR(e.y1, want[i].a.y, 1e-9);
        EXPECT_NEAR(e.x2, want[i].b.x, 1e-9);
        EXPECT_NEAR(e.y2, want[i].b.y, 1e-9);
        EXPECT_NEAR(e.x3, want[i].c.x, 1e-9);
        EXPECT_NEAR(e.y3, want[i].c.y, 1e-9);
    }
    EXPECT_EQ(path[path.count].code, ART_END);
}

// The path is reset first, so the result holds only the converted contours placed at (ox, oy).
PATH converted(const std::vector<OUTLINE_CONTOUR>& contours, double ox = 0, double oy = 0) {
    PATH path;
    path.reset();
    append_outline(path, contours, ox, oy);
    return path;
}

TEST(AppendOutline, ConvertsRecordsToPathElements) {
    // First row traced: start (0,0), control (3,3) flipped to (3,-3), end (6,0). The cubic
    // controls are start + 2/3·(control − start) = (2,-2) and end + 2/3·(control − end) = (4,-2).
    // In the second row, the off-curve points (0,6) and (6,6) imply an on-curve point at their
    // midpoint (3,6), which flips to (3,-6).
    struct Case {
        const char* name;
        OUTLINE_CONTOUR contour;
        std::vector<ELEMENT> want;  // at origin (0, 0): canvas y is glyph -y
    } cases[] = {
        {"a quadratic arc becomes a cubic by the two-thirds rule",
         {{0, 0}, {{kQuadraticRecord, {{3, 3}, {6, 0}}}}},
         {move({0, 0}), curve({2, -2}, {4, -2}, {6, 0}), line({0, 0})}},
        {"three points: two arcs meeting at the midpoint of the off-curve points",
         {{0, 0}, {{kQuadraticRecord, {{0, 6}, {6, 6}, {6, 0}}}}},
         {move({0, 0}), curve({0, -4}, {1, -6}, {3, -6}), curve({5, -6}, {6, -4}, {6, 0}),
          line({0, 0})}},
        {"an arc starts where the record before it ended",
         {{0, 0},
          {{kLineRecord, {{0, 3}}}, {kQuadraticRecord, {{0, 6}, {3, 6}}}, {kLineRecord, {{3, 0}}}}},
         {move({0, 0}), line({0, -3}), curve({0, -5}, {1, -6}, {3, -6}), line({3, 0}),
          line({0, 0})}},
        {"a contour ending on its start gets no closing line",
         {{1, 1}, {{kLineRecord, {{5, 1}, {5, 5}, {1, 1}}}}},
         {move({1, -1}), line({5, -1}), line({5, -5}), line({1, -1})}},
        {"one ending 0.5 away gets one",
         {{1, 1}, {{kLineRecord, {{5, 1}, {1.5, 1}}}}},
         {move({1, -1}), line({5, -1}), line({1.5, -1}), line({1, -1})}},
        {"within 0.001 it counts as closed",
         {{1, 1}, {{kLineRecord, {{5, 1}, {1.001, 1}}}}},
         {move({1, -1}), line({5, -1}), line({1.001, -1})}},
        {"cubic triples pass through; unknown records are skipped",
         {{0, 0},
          {{kCubicRecord, {{0, 3}, {3, 3}, {3, 0}}}, {7, {{9, 9}}}, {kLineRecord, {{0, 0}}}}},
         {move({0, 0}), curve({0, -3}, {3, -3}, {3, 0}), line({0, 0})}},
        {"a lone off-curve point is an arc that is a line",
         {{0, 0}, {{kQuadraticRecord, {{3, 0}}}}},
         {move({0, 0}), curve({2, 0}, {3, 0}, {3, 0}), line({0, 0})}},
    };
    // A closing line back to the start is added unless the last point lies within 0.001 of it.
    // Record type 7 adds nothing. A lone quadratic point acts as both control and end, so the
    // cubic's second control coincides with its end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_path(converted({c.contour}), c.want);
    }
}

TEST(AppendOutline, PlacesTheGlyphOriginAndFlipsY) {
    OUTLINE_CONTOUR square{{0, 0}, {{kLineRecord, {{10, 0}, {10, 10}, {0, 10}}}}};
    OUTLINE_CONTOUR dot{{4, 20}, {{kLineRecord, {{6, 20}, {6, 22}}}}};
    // Each point (x, y) lands at (100 + x, 200 − y), so the dot's start (4, 20) becomes (104,
    // 180). Each contour begins with its own move, and the square gets a closing line back to
    // (100, 200).
    expect_path(
        converted({square, dot}, 100, 200),
        {move({100, 200}), line({110, 200}), line({110, 190}), line({100, 190}), line({100, 200}),
         move({104, 180}), line({106, 180}), line({106, 178}), line({104, 180})});
}

// A FreeType outline built by hand: points in whole pixels with their tags.
struct FT_POINT {
    double x;
    double y;
    char tag;
};

// Scales pixel coordinates by 64 into FreeType's 26.6 fixed point, with rounding. The vectors must
// outlive the call because the outline only points into them.
std::vector<OUTLINE_CONTOUR> contours_of(const std::vector<std::vector<FT_POINT>>& contours) {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> ends;
    for (const auto& contour : contours) {
        for (const FT_POINT& p : contour) {
            points.push_back({std::lround(p.x * 64), std::lround(p.y * 64)});
            tags.push_back(p.tag);
        }
        // End indices count across contours, so contours of 2 and 3 points give 1 and then 4.
        ends.push_back(static_cast<short>(points.size() - 1));
    }
    FT_Outline outline{};
    outline.n_contours = static_cast<short>(ends.size());
    outline.n_points = static_cast<short>(points.size());
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = ends.data();
    return outline_contours(outline);
}

// Compares the start, then the record count, then each record's type and point list in order.
void expect_records(const OUTLINE_CONTOUR& got, const OUTLINE_CONTOUR& want) {
    EXPECT_EQ(got.start, want.start);
    ASSERT_EQ(got.records.size(), want.records.size());
    for (std::size_t i = 0; i < got.records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.records[i].type, want.records[i].type);
        EXPECT_EQ(got.records[i].points, want.records[i].points);
    }
}

// Short names for FreeType's point tags, used in the hand-built outlines.
constexpr char kOn = FT_CURVE_TAG_ON;
constexpr char kConic = FT_CURVE_TAG_CONIC;
constexpr char kCubic = FT_CURVE_TAG_CUBIC;

TEST(OutlineContours, TranslatesFreeTypeContours) {
    // Each expected contour repeats its start as the final point of its last record. Consecutive
    // on-curve points share one line record, as in the first and last rows.
    struct Case {
        const char* name;
        std::vector<FT_POINT> points;
        OUTLINE_CONTOUR want;
    } cases[] = {
        {"on-curve start; ends back on it",
         {{0, 0, kOn}, {10, 0, kOn}, {10, 10, kConic}, {0, 10, kOn}},
         {{0, 0},
          {{kLineRecord, {{10, 0}}},
           {kQuadraticRecord, {{10, 10}, {0, 10}}},
           {kLineRecord, {{0, 0}}}}}},
        {"a run of off-curve points is one record",
         {{0, 0, kOn}, {0, 10, kConic}, {10, 10, kConic}, {10, 0, kConic}},
         {{0, 0}, {{kQuadraticRecord, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}}}}},
        {"an off-curve first point: start at the first on-curve point",
         {{0, 10, kConic}, {10, 10, kOn}, {10, 0, kOn}, {0, 0, kOn}},
         {{10, 10}, {{kLineRecord, {{10, 0}, {0, 0}}}, {kQuadraticRecord, {{0, 10}, {10, 10}}}}}},
        {"only off-curve points: start at the implied point between last and first",
         {{0, 0, kConic}, {10, 0, kConic}, {10, 10, kConic}, {0, 10, kConic}},
         {{0, 5}, {{kQuadraticRecord, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}}}}},
        {"cubic control pairs become cubic arcs",
         {{0, 0, kOn}, {0, 10, kCubic}, {10, 10, kCubic}, {10, 0, kOn}},
         {{0, 0}, {{kCubicRecord, {{0, 10}, {10, 10}, {10, 0}}}, {kLineRecord, {{0, 0}}}}}},
        {"fractions of a pixel are kept",
         {{0.5, 0.25, kOn}, {1.75, 0.25, kOn}},
         {{0.5, 0.25}, {{kLineRecord, {{1.75, 0.25}, {0.5, 0.25}}}}}},
    };
    // Third row: the first point (0,10) is off-curve, so the start moves to (10,10) and the
    // contour wraps through (0,10) back to it. Fourth row: with no on-curve point, the start is
    // the midpoint (0,5) of the last point (0,10) and the first (0,0). The fraction row survives
    // because 0.5, 0.25 and 1.75 are whole multiples of 1/64.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OUTLINE_CONTOUR> got = contours_of({c.points});
        ASSERT_EQ(got.size(), 1u);
        expect_records(got[0], c.want);
    }
}

TEST(OutlineContours, KeepsContoursApartAndEndsAtAMalformedOne) {
    std::vector<OUTLINE_CONTOUR> two =
        contours_of({{{0, 0, kOn}, {1, 0, kOn}}, {{5, 5, kOn}, {6, 5, kOn}, {6, 6, kOn}}});
    ASSERT_EQ(two.size(), 2u);
    // The second contour starts at its own first point, not where the first contour ended.
    EXPECT_EQ(two[1].start, (PNT{5, 5}));

    std::vector<FT_Vector> points{{0, 0}, {64, 0}};
    std::vector<char> tags{kOn, kOn};
    std::vector<short> ends{1, 5};  // the second contour runs past the points
    FT_Outline outline{};
    outline.n_contours = 2;
    outline.n_points = 2;
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = ends.data();
    // The second contour's end index 5 lies past the two points, so only the first contour comes
    // back.
    EXPECT_EQ(outline_contours(outline).size(), 1u);
}

// The bounding box of every coordinate of a path.
struct BOX {
    // The extremes start inverted at ±1e300, so the first pair sets all four.
    double min_x = 1e300, min_y = 1e300, max_x = -1e300, max_y = -1e300;
};

// Covers elements from from up to to, or up to count when to is negative, and folds in all three
// pairs of each element so curve controls count too.
BOX box_of(const PATH& path, int from = 0, int to = -1) {
    BOX box;
    for (int i = from; i < (to < 0 ? path.count : to); ++i) {
        const ArtBpath& e = path[i];
        for (PNT p : {PNT{e.x1, e.y1}, PNT{e.x2, e.y2}, PNT{e.x3, e.y3}}) {
            box.min_x = std::fmin(box.min_x, p.x);
            box.max_x = std::fmax(box.max_x, p.x);
            box.min_y = std::fmin(box.min_y, p.y);
            box.max_y = std::fmax(box.max_y, p.y);
        }
    }
    return box;
}

TEST(TextOutline, DrawsTheCapitalAOfArialAboveTheBaseline) {
    PATH a;
    a.reset();
    // Canvas y grows downward, so the glyph lies above the baseline at y = 200. Its top is
    // expected near 200 − 48·1409/2048 ≈ 200 − 33.02 = 166.98.
    ASSERT_TRUE(text_outline(a, 100, 200, "A", 360, "Arial"));
    ASSERT_GT(a.count, 0);
    EXPECT_EQ(a[0].code, ART_MOVETO);
    BOX box = box_of(a);
    EXPECT_GE(box.min_x, 100);
    EXPECT_LE(box.max_y, 200);
    // 360 tenths of a point at 96 pixels per inch is 48 pixels to the em; the
    // capitals of Arial (and of its metric twin) are 1409/2048 of it high.
    EXPECT_NEAR(box.min_y, 200 - 48 * 1409.0 / 2048, 0.05);

    int advance = 0;
    {
        // The face and glyph pointers are used only inside this block, while font_lock() is held.
        // Only the copied advance leaves the block.
        std::lock_guard lock(font_lock());
        FONT_FACE* face = shared_face("Arial");
        ASSERT_NE(face, nullptr);
        const GLYPH_OUTLINE* glyph = face->glyph(360, 'A');
        ASSERT_NE(glyph, nullptr);
        advance = glyph->advance;
    }
    // 48·1366/2048 ≈ 32.02, so a whole-pixel advance of 32 passes within 0.5.
    EXPECT_NEAR(advance, 48 * 1366.0 / 2048, 0.5);

    // The next character starts at the origin plus the advance.
    PATH two;
    two.reset();
    ASSERT_TRUE(text_outline(two, 100, 200, "AA", 360, "Arial"));
    // Two A's give exactly twice the elements; the second copy is shifted right by the advance and
    // not at all vertically.
    ASSERT_EQ(two.count, 2 * a.count);
    for (int i = 0; i < a.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(two[a.count + i].code, a[i].code);
        EXPECT_DOUBLE_EQ(two[a.count + i].x3, a[i].x3 + advance);
        EXPECT_DOUBLE_EQ(two[a.count + i].y3, a[i].y3);
    }
}

TEST(TextOutline, SpacesOnlyAdvanceAndSizesScale) {
    PATH spaced;
    spaced.reset();
    ASSERT_TRUE(text_outline(spaced, 0, 100, " A", 360, "Arial"));
    PATH plain;
    plain.reset();
    ASSERT_TRUE(text_outline(plain, 0, 100, "A", 360, "Arial"));
    // The space adds no elements, only an advance, so the same elements reappear shifted right.
    ASSERT_EQ(spaced.count, plain.count);
    double shift = spaced[0].x3 - plain[0].x3;
    EXPECT_GT(shift, 0);
    EXPECT_EQ(shift, std::trunc(shift));  // advances are whole pixels

    PATH big;
    big.reset();
    ASSERT_TRUE(text_outline(big, 0, 100, "A", 720, "Arial"));
    ASSERT_EQ(big.count, plain.count);
    for (int i = 0; i < big.count; ++i) {
        SCOPED_TRACE(i);
        // Doubling the size doubles each x and each height above the baseline at 100. The 1/32
        // tolerance is two steps of FreeType's 1/64-pixel grid.
        EXPECT_NEAR(big[i].x3, 2 * plain[i].x3, 1.0 / 32);
        EXPECT_NEAR(100 - big[i].y3, 2 * (100 - plain[i].y3), 1.0 / 32);
    }

    PATH nothing;
    nothing.reset();
    EXPECT_TRUE(text_outline(nothing, 0, 100, "A", 0, "Arial"));  // no size: no glyphs
    EXPECT_EQ(nothing.count, 0);
}

TEST(TextOutline, AMissingFontDrawsNothingAndIsLookedForOnce) {
    bool first = false, second = false;
    PATH out;
    out.reset();
    {
        NO_FONTS none(TAMLOR_BIN_DIR);
        first = text_outline(out, 0, 0, "A", 360, "Tamlor Missing Face");
        second = text_outline(out, 0, 0, "A", 360, "Tamlor Missing Face");
    }
    // Neither lookup made inside the block finds the face, and neither appends anything to out.
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(out.count, 0);
    // With the fonts back, the face is looked for again.
    EXPECT_TRUE(text_outline(out, 0, 0, "A", 360, "Tamlor Missing Face"));
}

}  // namespace
