/*
 * Checks how a shape bound to a template evaluates its code into a PATH and keeps its own slots.
 * Each test builds a template with make_template, creates FSHAPE objects from it, places points or
 * parameters, and then evaluates. Calling evaluate directly lets a language error reach the caller
 * as a thrown error. Going through EVALUATION_ERRORS catches the error, keeps what was drawn and
 * records one entry per template. Slots are copied from the template's prototype, so moving points
 * or running PIVOT changes the shape, while the tests check that the template's slots stay as they
 * were.
 */
#include "shapes/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "geometry/no_fonts.h"
#include "language/error.h"
#include "shapes/evaluation_errors.h"

namespace {

// A template built the way the loader builds one.
FSHAPE_TPL make_template(int n, int p, const std::string& definition, const std::string& code) {
    FSHAPE_TPL t;
    // n is the total slot count and p how many of them are control points; the other n - p slots
    // are parameters, so 5 and 3 give point_count 3 and param_count 2.
    t.define_slots(n, p, definition);
    t.set_code(code);
    return t;
}

// Calls FSHAPE::evaluate directly, so a language error propagates as a thrown error instead of
// being recorded.
PATH evaluate(FSHAPE& s) {
    PATH out(2);
    out.reset();
    s.evaluate(out);
    return out;
}

// One pose for a two-slot shape: the u and v of each slot, and whether evaluating it should emit
// its single MOVETO.
struct EmptinessCase {
    const char* label;
    double u0, v0, u1, v1;
    bool draws;
};

TEST(Shape, SkipsShapesWithEverySlotNearTheOrigin) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The cases fix the emptiness rule: a shape is skipped when each slot has u squared plus v
    // squared below 1. So 0.7, 0.7 gives 0.98 and is skipped, while (1, 0) gives exactly 1 and
    // draws. Slots are judged one by one, not summed, and NaN or infinity does not count as near.
    const EmptinessCase cases[] = {
        {"all zero", 0, 0, 0, 0, false},
        {"one point at (1, 0)", 1, 0, 0, 0, true},
        {"0.7, 0.7 sums to 0.98", 0.7, 0.7, 0, 0, false},
        {"sub-pixel slots do not add up", 0.9, 0, 0, 0.9, false},
        {"negative coordinates count", 0, -1, 0, 0, true},
        {"huge values are not empty", 1e300, 0, 0, 0, true},
        {"sum beyond an int is not empty", 40000, 40000, 40000, 40000, true},
        {"infinity is not empty", kInf, 0, 0, 0, true},
        {"NaN is not empty", kNaN, 0, 0, 0, true},
    };
    FSHAPE_TPL t = make_template(2, 2, "", "P0 MOVETO");
    for (const EmptinessCase& c : cases) {
        FSHAPE s(t);
        s.points[0].u = c.u0;
        s.points[0].v = c.v0;
        s.points[1].u = c.u1;
        s.points[1].v = c.v1;
        // A skipped shape adds nothing, giving count 0; otherwise the MOVETO gives count 1.
        PATH out = evaluate(s);
        EXPECT_EQ(out.count, c.draws ? 1 : 0) << c.label;
    }
}

TEST(Shape, EmptyShapeLeavesThePathUntouched) {
    // All slots start at zero, so the shape is skipped and its code never runs: neither
    // WIND_NONZERO nor the MOVETO touches the path prepared below.
    FSHAPE_TPL t = make_template(1, 1, "", "WIND_NONZERO P0 MOVETO");
    FSHAPE s(t);
    PATH out(2);
    out.reset();
    out.move_to({5, 5});
    s.evaluate(out);
    // The one move added before evaluation stays, and wind keeps 2.
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.wind, 2);
}

TEST(Shape, BindsPointsAndScalarsBySlot) {
    // Five slots, three points: S0 and S1 read the u of slots 3 and 4, and P builds a point from
    // the two scalars.
    FSHAPE_TPL t = make_template(5, 3, "", "P0 MOVETO P1 LINETO P2 LINETO S0 S1 P LINETO");
    FSHAPE s(t);
    EXPECT_EQ(s.point_count(), 3);
    EXPECT_EQ(s.slot_count(), 5);
    s.set_point(0, 10, 20);
    s.set_point(1, 30, 40);
    s.set_point(2, 50, 60);
    s.set_param(0, 0.25);
    s.set_param(1, 7.5);
    PATH out = evaluate(s);
    // A MOVETO plus three LINETOs.
    ASSERT_EQ(out.count, 4);
    EXPECT_EQ(out[0].code, ART_MOVETO);
    EXPECT_EQ(PNT(out[2].x3, out[2].y3), PNT(50, 60));
    EXPECT_EQ(PNT(out[3].x3, out[3].y3), PNT(0.25, 7.5));  // S0 gets the raw u
    EXPECT_EQ(out.wind, 2);
}

// A parameter bar sets only u of its slot; indexes outside the parameters,
// the control points' included, change nothing.
TEST(Shape, ParametersAreTheSlotsAfterThePoints) {
    // Empty code: only the slot bookkeeping is under test.
    FSHAPE_TPL t = make_template(5, 3, "", "");
    FSHAPE s(t);
    EXPECT_EQ(s.param_count(), 2);
    s.points[4].v = 9;
    // Parameter 1 is slot point_count + 1, here 3 + 1 = 4; its v, set to 9 above, must survive the
    // write.
    s.set_param(1, 0.625);
    EXPECT_EQ(s.points[4].u, 0.625);
    EXPECT_EQ(s.points[4].v, 9);
    EXPECT_EQ(s.get_param(1), 0.625);
    CTRL_POINTS before = s.points;
    // -3 and -1 are negative, 2 equals param_count and 7 lies beyond it; each write is dropped and
    // each read gives 0.
    for (int j : {-3, -1, 2, 7}) {
        s.set_param(j, 5);
        EXPECT_EQ(s.get_param(j), 0) << j;
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(s.points[i].u, before[i].u) << i;

    FSHAPE_TPL points_only = make_template(2, 2, "", "");
    FSHAPE none(points_only);
    EXPECT_EQ(none.param_count(), 0);
    // With no parameters, index 0 must not fall through to slot 0, which is a control point.
    none.set_param(0, 5);
    EXPECT_EQ(none.points[0].u, 0);
}

// Scalars reach the template unrounded, but a snapshot stores positions:
// a plain slot's is truncated, a SPECIAL slot's keeps the fraction.
TEST(Shape, SnapshotStoresPositionsOfEverySlot) {
    // The definition marks slot 3 SPECIAL and leaves slot 2 plain, so their equal u values of 0.25
    // snapshot differently.
    FSHAPE_TPL t = make_template(4, 2, "0 3 SPECIAL", "P0 MOVETO");
    FSHAPE s(t);
    s.set_point(0, 10.75, -3.5);
    s.set_point(1, 100, 50);
    s.points[2].u = 0.25;
    s.points[3].u = 0.25;
    s.set_rgb(300, 1, 2);
    s.set_width(3);
    s.set_alpha(0.5);
    SHAPE_KEY key = s.snapshot();
    ASSERT_EQ(key.points.size(), 4u);
    // Plain coordinates truncate toward zero: 10.75 becomes 10 and -3.5 becomes -3.
    EXPECT_EQ(key.points[0], PNT(10, -3));
    EXPECT_EQ(key.points[1], PNT(100, 50));
    EXPECT_EQ(key.points[2], PNT(0, 0));
    EXPECT_EQ(key.points[3], PNT(0.25, 0));
    // Colour packs red + 256 green + 65536 blue, with red 300 kept to a byte: 300 - 256 = 44.
    EXPECT_EQ(key.colour, 44 + 256 * 1 + 65536 * 2);
    EXPECT_EQ(key.width, 3);
    EXPECT_EQ(key.alpha, 0.5);
}

TEST(Shape, NewShapeCopiesPrototypeSlotsAndDefaults) {
    // The definition leaves slot 2 a PTR slot tied to slot 0; the new shape must carry that kind
    // and its source.
    FSHAPE_TPL t = make_template(3, 3, "PTR 0 0 P2 2 PIVOT", "P0 MOVETO");
    FSHAPE s(t);
    // The shape refers to the template object itself.
    EXPECT_EQ(s.tpl, &t);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.points[2].kind, PTR);
    EXPECT_EQ(s.points[2].from, 0);
    EXPECT_EQ(s.get_colour(), 255);
    EXPECT_EQ(s.get_width(), 0);
    EXPECT_EQ(s.get_alpha(), 1.0);
    s.set_point(0, 10, 10);
    EXPECT_EQ(t.slots[0].u, 0);  // the template's prototype is not touched
}

TEST(Shape, CopiedShapeFollowsItsOwnPoints) {
    // Slot 2 follows slot 0 at the offset (10, -5) fixed by the placements below.
    FSHAPE_TPL t = make_template(3, 3, "PTR 0 0 P2 2 PIVOT", "P0 MOVETO");
    FSHAPE source(t);
    source.set_point(0, 100, 100);
    source.set_point(2, 110, 95);
    // The copy holds its own slots, and its PTR link names slot 0 by index. Moving the copy's P0
    // from (100, 100) to (300, 200) therefore carries its P2 to (310, 195), while the source's P2
    // stays where it was.
    FSHAPE copy = source;
    copy.set_point(0, 300, 200);
    EXPECT_EQ(copy.get_point(2), PNT(310, 195));
    EXPECT_EQ(source.get_point(2), PNT(110, 95));
}

TEST(Shape, PlainShapeDrawsNothing) {
    // A plain shape of two slots emits nothing, even once a point is placed.
    XSHAPE s(2);
    s.set_point(0, 10, 10);
    EXPECT_EQ(s.point_count(), 2);
    PATH out(2);
    out.reset();
    s.evaluate(out);
    EXPECT_EQ(out.count, 0);
}

// PIVOT during evaluation rewrites the shape's own slots.
TEST(Shape, EvaluationMayRewriteTheShapesSlots) {
    // PIVOT sits in the code, not the definition, so slot 1 becomes PTR only once evaluation runs.
    FSHAPE_TPL t = make_template(2, 2, "", "PTR 0 0 P1 1 PIVOT P0 MOVETO");
    FSHAPE s(t);
    s.set_point(0, 10, 10);
    s.set_point(1, 30, 15);
    evaluate(s);
    EXPECT_EQ(s.points[1].kind, PTR);
    // Slot 1 now follows slot 0: P0 moves by (40, 40), taking P1 from (30, 15) to (70, 55).
    s.set_point(0, 50, 50);
    EXPECT_EQ(s.get_point(1), PNT(70, 55));
    // The template's prototype slot keeps its kind PTA.
    EXPECT_EQ(t.slots[1].kind, PTA);
}

TEST(Shape, LanguageErrorPassesWithWhatWasDrawn) {
    // The third step hands a number to LINETO, a type mismatch thrown after the MOVETO and the
    // first LINETO were added.
    FSHAPE_TPL t = make_template(2, 2, "", "P0 MOVETO P1 LINETO 1 LINETO P1 LINETO");
    FSHAPE s(t);
    s.set_point(0, 1, 2);
    s.set_point(1, 3, 4);
    PATH out(2);
    out.reset();
    try {
        s.evaluate(out);
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kTypeMismatch);
    }
    // The two elements emitted before the throw stay in the path.
    EXPECT_EQ(out.count, 2);
    // The shape stays usable.
    s.set_point(1, 5, 6);
    EXPECT_EQ(s.get_point(1), PNT(5, 6));
}

TEST(EvaluationErrors, KeepsThePathAndRecordsEachTemplateOnce) {
    // Bad draws its MOVETO, then calls the undefined NOPE.
    FSHAPE_TPL bad = make_template(1, 1, "", "P0 MOVETO NOPE P0 LINETO");
    FSHAPE_TPL good = make_template(1, 1, "", "P0 MOVETO");
    FSHAPE a(bad), b(bad), c(good);
    for (FSHAPE* s : {&a, &b, &c}) s->set_point(0, 10, 10);

    EVALUATION_ERRORS errors;
    PATH out(2);
    out.reset();
    // The error is caught and returned as false; the MOVETO drawn before it stays.
    EXPECT_FALSE(errors.evaluate(a, out, 0, "Bad"));
    EXPECT_EQ(out.count, 1);
    out.reset();
    EXPECT_FALSE(errors.evaluate(b, out, 1, "Bad"));
    // A second shape of the same template and a repeat of the first add no entry, so only shape
    // 0's first failure is kept.
    EXPECT_FALSE(errors.evaluate(a, out, 0, "Bad"));
    out.reset();
    EXPECT_TRUE(errors.evaluate(c, out, 2, "Good"));
    EXPECT_EQ(out.count, 1);

    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0].shape, 0);
    EXPECT_EQ(errors.errors[0].template_name, "Bad");
    EXPECT_EQ(errors.errors[0].kind, kUndefinedFunction);
    EXPECT_EQ(errors.errors[0].message.text(), "Undefined function called: NOPE");
}

// No font for the text word: the rest of the shape draws, and the caller
// hears of it unless the template meets a worse problem.
TEST(EvaluationErrors, AMissingFontIsKeptButAnErrorOutranksIt) {
    // Text first, then a line from P0 to P1, so the line shows whether drawing goes on after the
    // text fails.
    FSHAPE_TPL label = make_template(2, 2, "", "P0 ZHABA P0 MOVETO P1 LINETO");
    EVALUATION_ERRORS errors;
    PATH out(2);
    auto evaluate_with = [&](double x1) {
        FSHAPE s(label);
        s.set_point(0, 10, 10);
        s.set_point(1, x1, 10);
        out.reset();
        return errors.evaluate(s, out, 0, "Label");
    };
    {
        NO_FONTS none(TAMLOR_BIN_DIR);
        // A missing font is not a failure: evaluate returns true and records a kNotAnError entry
        // carrying the font_not_found message.
        EXPECT_TRUE(evaluate_with(50));
        EXPECT_EQ(out.count, 2);  // the line after the text
        ASSERT_EQ(errors.errors.size(), 1u);
        EXPECT_EQ(errors.errors[0].kind, kNotAnError);
        EXPECT_EQ(errors.errors[0].message.kind(), MESSAGE_KIND::font_not_found);
        EXPECT_EQ(errors.errors[0].message.text(),
                  "no font found for the face \"Arial\"; its text is not drawn");
        // A second shape of the same template, placed elsewhere, adds no second note.
        EXPECT_TRUE(evaluate_with(60));
        EXPECT_EQ(errors.errors.size(), 1u);
    }
    // A later evaluation of the same template that ends in an error.
    FSHAPE_TPL broken = make_template(2, 2, "", "P0 MOVETO NOPE");
    // A different template evaluated under the same name, Label. Its error replaces the font note
    // instead of adding an entry, and the entry now names shape 1.
    FSHAPE s(broken);
    s.set_point(0, 10, 10);
    out.reset();
    EXPECT_FALSE(errors.evaluate(s, out, 1, "Label"));
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0].kind, kUndefinedFunction);
    EXPECT_EQ(errors.errors[0].shape, 1);
}

}  // namespace
