#include "render/shape_outline.h"

#include <gtest/gtest.h>

#include <string>

#include "language/error.h"
#include "render/libart_outline.h"

namespace {

// A template built the way the loader builds one.
FSHAPE_TPL make_template(int n, int p, const std::string& code) {
    FSHAPE_TPL t;
    t.define_slots(n, p, "");
    t.set_code(code);
    return t;
}

// One triangle drawn 2^doublings times over.
FSHAPE_TPL triangle_copies(int doublings) {
    std::string code = "[ 100,100,6 300,100,2 200,300,2 ] T=";
    for (int i = 0; i < doublings; ++i) code += " ( T POLYDRAW T POLYDRAW ) T=";
    return make_template(1, 1, code + " T POLYDRAW");
}

// Outlines too costly to uncross are refused with the reason, reported once
// per template, and take no nudges: the outlines after them are nudged as if
// they had not been there.
TEST(PrepareShape, OutlinesTooCostlyToDrawAreReportedOnceAndDrawNothing) {
    FSHAPE_TPL many = triangle_copies(12);  // 4,096 copies: some 400 bytes of code
    FSHAPE_TPL piled = triangle_copies(9);  // 512 copies: few points, edges piled up
    FSHAPE_TPL fewer = triangle_copies(6);  // 64 copies: few pairs, edges on one another
    FSHAPE_TPL one = make_template(1, 1, "[ 100,100,6 300,100,2 200,300,2 ] POLYDRAW");
    EVALUATION_ERRORS errors;
    RAND_SEQUENCE random;
    PATH path;
    auto prepare = [&](FSHAPE_TPL& t, int index, const std::string& name) {
        FSHAPE s(t);
        s.set_point(0, 5, 5);
        return prepare_shape(s, path, index, name, random, errors);
    };
    for (int round = 0; round < 2; ++round) {
        const OUTLINE outline = prepare(many, 3, "Swarm");
        EXPECT_FALSE(outline.points);
        // Refused on the estimate, before flattening.
        EXPECT_EQ(outline.refused.kind(), MESSAGE_KIND::outline_too_many_points);
    }
    EXPECT_FALSE(prepare(piled, 4, "Pile").points);
    EXPECT_FALSE(prepare(fewer, 5, "Fewer").points);
    RAND_SEQUENCE probe = random;
    EXPECT_EQ(probe.next(), RAND_SEQUENCE().next());

    struct EXPECTED {
        int shape;
        const char* name;
        const char* text;
    };
    const EXPECTED expected[] = {
        {3, "Swarm",
         "the outline flattens to some 16384 points, more than the 8192 a shape may have; the "
         "shape draws nothing"},
        {4, "Pile",
         "the outline's edges overlap in more than 20000 pairs; the shape draws nothing"},
        {5, "Fewer",
         "the outline has 64 edges lying on one another, more than the 4 a shape may have; the "
         "shape draws nothing"},
    };
    ASSERT_EQ(errors.errors.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(errors.errors[i].shape, expected[i].shape);
        EXPECT_EQ(errors.errors[i].template_name, expected[i].name);
        EXPECT_EQ(errors.errors[i].kind, kPathTooLong);
        EXPECT_EQ(errors.errors[i].message.text(), expected[i].text);
    }

    // A single triangle draws, taking two numbers per point of its outline.
    RAND_SEQUENCE alone;
    const OUTLINE drawn = prepare(one, 0, "Triangle");
    ASSERT_TRUE(drawn.points);
    EXPECT_TRUE(drawn.refused.empty());
    int points = 0;
    while (outline_points(drawn)[points].code != ART_END) ++points;
    for (int i = 0; i < 2 * points; ++i) alone.next();
    EXPECT_EQ(random.next(), alone.next());

    // A line of text has many points, and draws.
    FSHAPE_TPL text = make_template(1, 1, "P0 ZHABA");
    EXPECT_TRUE(prepare(text, 6, "Text").points);
    EXPECT_GT(path.count, 200);
    EXPECT_EQ(errors.errors.size(), std::size(expected));
}

// A language error keeps its report; the outline drawn before it is still
// prepared, and its refusal does not replace the error.
TEST(PrepareShape, ALanguageErrorOutranksARefusedOutline) {
    FSHAPE_TPL broken =
        make_template(1, 1, "[ 5,5,6 9,9,2 ] T= T POLYDRAW T POLYDRAW T POLYDRAW NOPE");
    FSHAPE s(broken);
    s.set_point(0, 40, 30);  // a shape whose points are all near zero is not drawn
    EVALUATION_ERRORS errors;
    RAND_SEQUENCE random;
    PATH path;
    const OUTLINE outline = prepare_shape(s, path, 2, "Broken", random, errors);
    EXPECT_FALSE(outline.points);
    EXPECT_EQ(outline.refused.text(),
              "the outline has 6 edges lying on one another, more than the 4 a shape may have");
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0].kind, kUndefinedFunction);
}

}  // namespace
