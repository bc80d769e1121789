// The curve, tick, text and path-value words.

#include <gtest/gtest.h>

#include "geometry/cubic.h"
#include "geometry/path_measure.h"
#include "geometry/text_outline.h"
#include "run_text.h"

namespace {

using test_support::CASE;
using test_support::describe_path;
using test_support::run_text;

// Binds P0..P3 to the corners (0,0), (10,0), (10,10) and (0,10) of a 10-unit square, so every row
// below can name them; the shared helper then checks each row's stack, error kind and drawn path.
void check_rows(const std::vector<CASE>& rows) {
    test_support::check_rows(rows, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
}

// BEZLEFT takes four control points and a parameter t and leaves the control points of the part of
// the curve from 0 to t. For 0 0, 1 1, 2 1, 3 0 at t = 0.5 the first midpoints are (0.5,0.5),
// (1.5,1) and (2.5,0.5), the next ones are (1,0.75) and (2,0.75), and the last one is (1.5,0.75).
// At t = 1 the whole curve comes back, and at t = 0 every point collapses onto p0.
TEST(Bezleft, CutsTheCurve) {
    check_rows({
        {"0 0 P 1 1 P 2 1 P 3 0 P 0.5 BEZLEFT",
         "point 0 0 / point 0.5 0.5 / point 1 0.75 / point 1.5 0.75"},
        {"P0 P1 P2 P3 1 BEZLEFT", "point 0 0 / point 10 0 / point 10 10 / point 0 10"},
        {"P0 P1 P2 P3 0 BEZLEFT", "point 0 0 / point 0 0 / point 0 0 / point 0 0"},
        // Outside 0..1 the same polynomial is extrapolated.
        {"0 0 P 1 0 P 2 0 P 3 0 P 2 BEZLEFT", "point 0 0 / point 2 0 / point 4 0 / point 6 0"},
    });
}

// BEZLEFT needs five operands, so three points and a number underflow. Each refusal leaves every
// operand on the stack. A number in the deepest point place is refused, and so is a point given as
// t.
TEST(Bezleft, TestsTheDeepestOperandFirst) {
    check_rows({
        {"P1 P2 P3 0.5 BEZLEFT", "point 10 0 / point 10 10 / point 0 10 / number 0.5",
         kStackUnderflow},
        {"1 P1 P2 P3 0.5 BEZLEFT", "number 1 / point 10 0 / point 10 10 / point 0 10 / number 0.5",
         kTypeMismatch},
        {"P0 P1 P2 P3 P0 BEZLEFT", "point 0 0 / point 10 0 / point 10 10 / point 0 10 / point 0 0",
         kTypeMismatch},
    });
}

// POLYTRANS stretches the path's box so that its x extent runs from a to b, and scales and turns y
// by the same factor. The box here is x 0..10, so onto (100,100)-(200,100) the scale is 100/10 =
// 10. The point (0,-5) therefore lands at (100, 100 - 50) = (100,50). For the upright segment the
// same offset turns and lands at (150,100). The result reads wind 2 even when the source set
// WIND_NONZERO.
TEST(Polytrans, FitsTheBoxOntoTheSegment) {
    const char* path = "( 0 -5 P MOVETO 10 5 P LINETO ) ";
    check_rows({
        {(std::string(path) + "100 100 P 200 100 P POLYTRANS").c_str(),
         "path 2 [M 0,0 0,0 100,50; L 0,0 0,0 200,150]"},
        {(std::string(path) + "100 100 P 100 200 P POLYTRANS").c_str(),
         "path 2 [M 0,0 0,0 150,100; L 0,0 0,0 50,200]"},
        {"( WIND_NONZERO 0 -5 P MOVETO 10 5 P LINETO ) 0 0 P 10 0 P POLYTRANS",
         "path 2 [M 0,0 0,0 0,-5; L 0,0 0,0 10,5]"},
        // Curves keep all three pairs.
        {"( 0 0 P MOVETO 0 -1 P 2 1 P 2 0 P BEZIERTO ) 10 10 P 20 10 P POLYTRANS",
         "path 2 [M 0,0 0,0 10,10; C 10,5 20,15 20,10]"},
        // a = b maps every point onto a.
        {"( 0 0 P MOVETO 4 0 P LINETO ) 3 3 P 3 3 P POLYTRANS",
         "path 2 [M 0,0 0,0 3,3; L 0,0 0,0 3,3]"},
    });
}

// The refusal leaves the once-fitted path and both segment points on the stack.
TEST(Polytrans, ASecondFitMeasuresMovesAtTheOrigin) {
    // After one fit the move and line keep their point in (x3, y3) only, so
    // the next box sees (0, 0) twice: zero width.
    check_rows({
        {"( 2 0 P MOVETO 4 0 P LINETO ) 0 0 P 1 0 P POLYTRANS 0 0 P 1 0 P POLYTRANS",
         "path 2 [M 0,0; L 0,0 0,0 1,0] / point 0 0 / point 1 0", kPathWithoutExtent},
    });
}

// These paths are refused with every operand left in place: an empty path, an upright line whose
// box has no width, and a line to an infinite x.
TEST(Polytrans, RefusesPathsWithoutWidth) {
    check_rows({
        {"( ) P0 P1 POLYTRANS", "path 2 [] / point 0 0 / point 10 0", kPathWithoutExtent},
        {"( P0 MOVETO P3 LINETO ) P0 P1 POLYTRANS",
         "path 2 [M 0,0; L 0,10] / point 0 0 / point 10 0", kPathWithoutExtent},
        {"( P0 MOVETO 1 0 / 0 P LINETO ) P0 P1 POLYTRANS",
         "path 2 [M 0,0; L inf,0] / point 0 0 / point 10 0", kPathWithoutExtent},
    });
}

// Only two operands underflow. Each of the three places is then tried with a wrong type, and each
// time all operands stay on the stack.
TEST(Polytrans, TestsTheTopOperandFirst) {
    check_rows({
        {"P0 P1 POLYTRANS", "point 0 0 / point 10 0", kStackUnderflow},
        {"1 P0 P1 POLYTRANS", "number 1 / point 0 0 / point 10 0", kTypeMismatch},
        {"( P0 MOVETO P1 LINETO ) P0 1 POLYTRANS", "path 2 [M 0,0; L 10,0] / point 0 0 / number 1",
         kTypeMismatch},
        {"( P0 MOVETO P1 LINETO ) 1 P0 POLYTRANS", "path 2 [M 0,0; L 10,0] / number 1 / point 0 0",
         kTypeMismatch},
    });
}

// POLYDRAW appends the value's elements after what the current target already holds. The target
// keeps its own wind, so after WIND_NONZERO it still reads 0. An empty path value draws nothing.
TEST(Polydraw, AppendsWithoutChangingTheWind) {
    check_rows({
        {"P2 MOVETO ( P0 MOVETO P1 LINETO ) POLYDRAW", "", -1, "2 [M 10,10; M 0,0; L 10,0]"},
        {"WIND_NONZERO ( P0 MOVETO ) POLYDRAW", "", -1, "0 [M 0,0]"},
        {"( ) POLYDRAW", "", -1, "2 []"},
        {"P0 POLYDRAW", "point 0 0", kTypeMismatch},
        {"POLYDRAW", "", kStackUnderflow},
    });
}

TEST(Tickscnum, TicksAlongThePath) {
    // A 100-pixel line, 2.9 ticks -> 2: at 0 and 50 (and 100, still within the line).
    auto r = run_text("( P0 MOVETOOPEN P1 LINETO ) 2.9 5 TICKSCNUM", {{0, 0}, {100, 0}});
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.stack, "");
    // The same source line is built by hand and given to add_ticks with the truncated count 2 and
    // length 5, so the word must draw exactly what the library draws.
    PATH src(2);
    src.reset();
    src.append(ART_MOVETO_OPEN, 0, 0, 0, 0, 0, 0);
    src.line_to({100, 0});
    PATH expected(2);
    expected.reset();
    add_ticks(src, expected, 2, 5);
    EXPECT_EQ(r.out, describe_path(expected));
    EXPECT_EQ(r.out.substr(0, 31), "2 [O 0,0; L 0,5; O 50,0; L 50,5");
}

// The count must give a spacing. Counts below 1, zero, negative, NaN (0 0 /), infinite, 1e12 and
// 10001 are out of range. A zero-length line, an empty path and a short line are refused as
// without extent.
TEST(Tickscnum, RefusesCountsAndPathsThatGiveNoSpacing) {
    const char* line = "( P0 MOVETOOPEN P1 LINETO ) ";
    const char* dot = "( P0 MOVETOOPEN P0 LINETO ) ";
    struct ROW {
        std::string text;
        int kind;
    };
    const ROW rows[] = {
        {std::string(line) + "0.9 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(line) + "0 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(line) + "-3 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(line) + "0 0 / 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(line) + "1 0 / 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(line) + "1e12 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(line) + "10001 5 TICKSCNUM", kNumberOutOfRange},
        {std::string(dot) + "3 5 TICKSCNUM", kPathWithoutExtent},
        {"( ) 3 5 TICKSCNUM", kPathWithoutExtent},
        {"( P0 MOVETOOPEN 0.5 0.5 P LINETO ) 3 5 TICKSCNUM", kPathWithoutExtent},
        {"P0 3 5 TICKSCNUM", kTypeMismatch},
        {std::string(line) + "3 TICKSCNUM", kStackUnderflow},
        {std::string(line) + "P0 5 TICKSCNUM", kTypeMismatch},
    };
    for (const ROW& row : rows) {
        auto r = run_text(row.text, {{0, 0}, {100, 0}});
        EXPECT_EQ(r.error_kind, row.kind) << "text: " << row.text << " (" << r.what << ")";
        // Every refusal comes before drawing, so the caller's target stays empty.
        EXPECT_EQ(r.out, "2 []") << "text: " << row.text;
    }
}

// BZHABA continues the current subpath with the offset of the four-point curve. Its output must
// match offset_curve called with the same curve, 5, 5 and false after the same move.
TEST(Bzhaba, ContinuesTheSubpathWithCurvesOnly) {
    auto r = run_text("P0 MOVETO P0 P1 P2 P3 5 5 BZHABA", {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.stack, "");
    PATH expected(2);
    expected.reset();
    expected.move_to({0, 0});
    const int n =
        offset_curve(CUBIC{{{0, 0}, {100, 0}, {200, 0}, {300, 0}}}, 5, 5, false, expected);
    ASSERT_GT(n, 0);
    EXPECT_EQ(r.out, describe_path(expected));
    // Every element after the first must be a curve element (C).
    for (size_t at = r.out.find("; "); at != std::string::npos; at = r.out.find("; ", at + 1))
        EXPECT_EQ(r.out[at + 2], 'C') << r.out;
    // To the right of travel: below a rightward curve on the canvas.
    EXPECT_NE(r.out.find(",5 "), std::string::npos) << r.out;
}

// These operand errors are checked before anything is drawn: the target stays "2 []" and every
// operand stays on the stack.
TEST(Bzhaba, ChecksOperandsBeforeDrawing) {
    check_rows({
        {"P0 P1 P2 P3 5 BZHABA", "point 0 0 / point 10 0 / point 10 10 / point 0 10 / number 5",
         kStackUnderflow},
        {"P0 P1 P2 P3 5 P0 BZHABA",
         "point 0 0 / point 10 0 / point 10 10 / point 0 10 / number 5 / point 0 0", kTypeMismatch},
        {"1 P1 P2 P3 5 5 BZHABA",
         "number 1 / point 10 0 / point 10 10 / point 0 10 / number 5 / number 5", kTypeMismatch},
    });
}

// ZHABA takes one point and draws the fixed sentence there. Its output is compared with
// text_outline called at (10,100) with the same text, size and font arguments.
TEST(Zhaba, DrawsTheSampleText) {
    auto r = run_text("P0 ZHABA", {{10, 100}});
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.stack, "");
    PATH expected(2);
    expected.reset();
    text_outline(expected, 10, 100, "A quick brown fox jumps over the lazy dog", 360, "Arial");
    EXPECT_EQ(r.out, describe_path(expected));
    // A number in place of the point, or an empty stack, is refused without drawing.
    check_rows({{"1 ZHABA", "number 1", kTypeMismatch}, {"ZHABA", "", kStackUnderflow}});
}

}  // namespace

TEST(Polydraw, RefusesToDoubleAPathWithoutBound) {
    // Drawing a path value into a fresh target twice and taking the target
    // back doubles it; eighteen rounds would pass a million elements and
    // going on would exhaust memory.
    std::string text = "( P0 MOVETO P1 LINETO )";
    // Each round draws two copies of the top path into a fresh target and leaves that target as
    // the new top, so the element count goes 2, 4, 8 and so on. Forty rounds would pass any bound
    // long before the loop ends.
    for (int i = 0; i < 40; ++i) text += " DUP ( SWAP POLYDRAW POLYDRAW )";
    auto r = run_text(text, {{0, 0}, {100, 0}});
    EXPECT_EQ(r.error_kind, kPathTooLong) << r.what;
    // The error text names the word that passed the bound.
    EXPECT_NE(r.what.find("POLYDRAW"), std::string::npos) << r.what;
}
