// The path-building and target words.

#include <gtest/gtest.h>

#include "run_text.h"

namespace {

using test_support::CASE;
using test_support::describe_path;
using test_support::run_text;

// P0 = (0, 0), P1 = (10, 0), P2 = (10, 10), P3 = (0, 10).
void check_rows(const std::vector<CASE>& rows) {
    test_support::check_rows(rows, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
}

// Drawing words append to the current target, which is the caller's path from run_text.
// WIND_NONZERO sets wind 0 and WIND_ODDEVEN sets it back to 2. A NaN coordinate from 0 0 / is
// drawn as it is.
TEST(PathWords, AppendToTheCurrentTarget) {
    check_rows({
        {"P0 MOVETO P1 LINETO P2 LINETO", "", -1, "2 [M 0,0; L 10,0; L 10,10]"},
        {"P0 MOVETOOPEN", "", -1, "2 [O 0,0]"},
        {"P0 P1 P2 BEZIERTO", "", -1, "2 [C 0,0 10,0 10,10]"},
        {"WIND_NONZERO", "", -1, "0 []"},
        {"WIND_NONZERO WIND_ODDEVEN", "", -1, "2 []"},
        {"1 2 P MOVETO 0 0 / 0 P LINETO", "", -1, "2 [M 1,2; L nan,0]"},
    });
}

// Each refusal leaves every operand on the stack and draws nothing, even when only the last
// operand is wrong.
TEST(PathWords, RefuseWrongOperandsBeforeDrawing) {
    check_rows({
        {"1 MOVETO", "number 1", kTypeMismatch},
        {"MOVETO", "", kStackUnderflow},
        {"LINETO", "", kStackUnderflow},
        {"1 MOVETOOPEN", "number 1", kTypeMismatch},
        {"P0 P1 BEZIERTO", "point 0 0 / point 10 0", kStackUnderflow},
        {"P0 1 P2 BEZIERTO", "point 0 0 / number 1 / point 10 10", kTypeMismatch},
        {"P0 P1 P2 BEZIERX", "point 0 0 / point 10 0 / point 10 10", kStackUnderflow},
        {"P0 P1 P2 1 BEZIERX", "point 0 0 / point 10 0 / point 10 10 / number 1", kTypeMismatch},
    });
}

// "(" … ")" collects drawing into a path value on the stack, and POLYDRAW appends it to the
// enclosing target. The value's own wind never reaches that target, so a WIND_NONZERO inside shows
// only on the value.
TEST(TargetWords, DrawIntoAPathValue) {
    check_rows({
        {"( P0 MOVETO P1 LINETO )", "path 2 [M 0,0; L 10,0]"},
        {"( P0 MOVETO P1 LINETO ) POLYDRAW", "", -1, "2 [M 0,0; L 10,0]"},
        {"( WIND_NONZERO P0 MOVETO ) POLYDRAW", "", -1, "2 [M 0,0]"},
        {"( WIND_NONZERO P0 MOVETO )", "path 0 [M 0,0]"},
        {"( ( P0 MOVETO ) POLYDRAW P1 LINETO )", "path 2 [M 0,0; L 10,0]"},
        {"( )", "path 2 []"},
        {"P3 MOVETO ( P0 MOVETO ) POLYDRAW", "", -1, "2 [M 0,10; M 0,0]"},
    });
}

// With only the caller's target open, ")" underflows. The caller's path keeps its M 0,0, and in
// the second row the earlier path value stays on the stack.
TEST(TargetWords, CloseWithoutOpenNeverReleasesTheCallersPath) {
    // The caller's path keeps what was drawn before the stray ")".
    check_rows({
        {"P0 MOVETO )", "", kStackUnderflow, "2 [M 0,0]"},
        {"( ) )", "path 2 []", kStackUnderflow},
    });
}

// A machine with no target refuses to draw with a stack underflow.
TEST(TargetWords, DrawingWithNoTargetRaises) {
    FORTH::CODE code;
    code.compile("1 2 P MOVETO");
    FORTH::FMACHINE m(&code);
    m.load_variables();
    try {
        m.run();
        FAIL() << "drawing without a target ran";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kStackUnderflow);
    }
    // The operand is still there: nothing was consumed.
    EXPECT_EQ(test_support::describe_stack(m), "point 1 2");

    // Setting the wind and POLYDRAW also need a target, so both raise here.
    for (const char* text : {"WIND_NONZERO", "( ) POLYDRAW"}) {
        FORTH::CODE c;
        c.compile(text);
        FORTH::FMACHINE machine(&c);
        EXPECT_THROW(machine.run(), error) << "text: " << text;
    }
}

// The first text opens two targets and fails inside the inner one, so the caller's path receives
// nothing. The second ends with a target still open, and that is not an error.
TEST(TargetWords, OpenTargetsAreReleasedWithTheMachine) {
    // Left open by an error or by the text's end; the sanitizer build finds a leak.
    auto r = run_text("( P0 MOVETO ( P1 LINETO 1 MOVETO", {{0, 0}, {10, 0}});
    EXPECT_EQ(r.error_kind, kTypeMismatch);
    EXPECT_EQ(r.out, "2 []");
    r = run_text("( P0 MOVETO", {{0, 0}});
    EXPECT_EQ(r.error_kind, -1);
}

// BEZIERX walks the curve in 32 steps of 300/32 = 9.375. At each step it adds a 20-unit tick
// toward -y, going out and back on even steps and back and out on odd ones. The move plus 64 lines
// give 65 elements.
TEST(Bezierx, StraightCurveGivesSquareWave) {
    auto r = run_text("P0 P1 P2 P3 BEZIERX", {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    ASSERT_EQ(r.error_kind, -1) << r.what;
    // Rebuild the expected outline: 65 elements.
    PATH expected(2);
    expected.reset();
    expected.move_to({0, 0});
    for (int i = 0; i < 32; ++i) {
        const double x = 300.0 * i / 32;
        PNT on{x, 0}, off{x, -20};
        expected.line_to(i % 2 == 0 ? off : on);
        expected.line_to(i % 2 == 0 ? on : off);
    }
    EXPECT_EQ(r.out, describe_path(expected));
    EXPECT_NE(r.out.find("M 0,0; L 0,-20; L 0,0; L 9.375,0; L 9.375,-20; L 18.75,-20"),
              std::string::npos);
    EXPECT_NE(r.out.find("L 290.625,0; L 290.625,-20]"), std::string::npos);
}

// A zero tangent must not be normalized into NaN: the step is drawn without a tick.
TEST(Bezierx, ZeroTangentDrawsTheStepWithoutATick) {
    // p0 = p1 = p2 = p3: the tangent is zero at every step.
    auto r = run_text("P0 P0 P0 P0 BEZIERX", {{5, 5}});
    ASSERT_EQ(r.error_kind, -1);
    EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    // p0 = p1 only stalls the first step (s = 0); the rest have ticks.
    r = run_text("P0 P0 P1 P1 BEZIERX", {{0, 0}, {100, 0}});
    EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    // With p0 = p1 the first step has no tick and draws its point twice.
    EXPECT_EQ(r.out.substr(0, 24), "2 [M 0,0; L 0,0; L 0,0; ");
}

}  // namespace
