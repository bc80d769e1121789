// Values, errors and the typed stack access every word uses.

#include <gtest/gtest.h>

#include <memory>

#include "language/machine.h"
#include "run_text.h"

namespace {

using namespace FORTH;

// Each kind as the compiler and the words raise it, with the number and the
// fixed message a program prints for it.
TEST(Error, KindsAndMessagesAsRaised) {
    const struct {
        const char* text;
        std::vector<PNT> points;
        int kind;
        const char* message;
    } cases[] = {
        {"DUP", {}, kStackUnderflow, "Stack underflow"},
        {"1 MOVETO", {}, kTypeMismatch, "Type mismatch"},
        {"NOSUCHWORD", {}, kUndefinedFunction, "Undefined function"},
        {"[ [", {}, kPathBeginUnexpected, "Path begin unexpected"},
        {"]", {}, kPathEndUnexpected, "Path end unexpected"},
        {"[ 1 ]", {}, kThreeNumsUnexpected, "Three nums unexpected"},
        {"PTR 0 0 P0 5 PIVOT", {{1, 1}}, kNumberOutOfRange, "Number out of range"},
        {"( ) 3 5 TICKSCNUM", {}, kPathWithoutExtent, "Path without extent"},
    };
    for (const auto& c : cases) {
        const test_support::RUN_RESULT r = test_support::run_text(c.text, c.points);
        EXPECT_EQ(r.error_kind, c.kind) << c.text << " (" << r.what << ")";
        EXPECT_STREQ(error(r.error_kind).message(), c.message) << c.text;
    }
    // Kinds no word raises keep their messages; numbers beyond the kinds have one too.
    EXPECT_STREQ(error(kIntegerExpected).message(), "Integer expected");
    EXPECT_STREQ(error(kDoubleExpected).message(), "Double expected");
    EXPECT_STREQ(error(kPathTooLong).message(), "Path too long");
    EXPECT_STREQ(error(kPathTooLong + 1).message(), "Unknown error");
    EXPECT_STREQ(error(-1).message(), "Unknown error");
    EXPECT_STREQ(error(kTypeMismatch).what(), "Type mismatch");  // no detail: the message
}

TEST(Error, WhatGivesTheFullerTextAndCopiesKeepIt) {
    error e(kUndefinedFunction, "Undefined function called: FOO");
    error copy = e;
    EXPECT_EQ(copy.error_kind, kUndefinedFunction);
    EXPECT_STREQ(copy.message(), "Undefined function");
    EXPECT_STREQ(copy.what(), "Undefined function called: FOO");
    const std::exception& base = copy;
    EXPECT_STREQ(base.what(), "Undefined function called: FOO");
}

TEST(Value, TypesAreExact) {
    FVX<double> n(1.5);
    FVX<PNT> p(PNT(1, 2));
    FVX<PATH> q(PATH(2));
    EXPECT_TRUE(is_number(n) && !is_point(n) && !is_path(n));
    EXPECT_TRUE(!is_number(p) && is_point(p) && !is_path(p));
    EXPECT_TRUE(!is_number(q) && !is_point(q) && is_path(q));
    EXPECT_EQ(as_number(n), 1.5);
    EXPECT_EQ(as_point(p), PNT(1, 2));
    for (FVALUE* v : {static_cast<FVALUE*>(&p), static_cast<FVALUE*>(&q)}) {
        try {
            as_number(*v);
            ADD_FAILURE() << "as_number accepted a non-number";
        } catch (const error& e) {
            EXPECT_EQ(e.error_kind, kTypeMismatch);
            EXPECT_STREQ(e.message(), "Type mismatch");
        }
    }
    EXPECT_THROW(as_point(n), error);
    EXPECT_THROW(as_point(q), error);
}

TEST(Value, CloneOfAnEmptyPath) {
    PATH empty(0);
    empty.reset();
    FVX<PATH> v(empty);
    std::unique_ptr<FVALUE> c(v.clone());
    ASSERT_TRUE(is_path(*c));
    const PATH& copy = path_of(*c);
    EXPECT_EQ(copy.count, 0);
    EXPECT_EQ(copy.wind, 0);
    EXPECT_EQ(copy[0].code, ART_END);
}

TEST(Value, CloneOfAPathIsDeep) {
    PATH src(2);
    src.reset();
    for (int i = 0; i < 20; ++i) src.line_to(PNT(i, i));
    FVX<PATH> v(src);
    std::unique_ptr<FVALUE> c(v.clone());
    PATH& copy = path_of(*c);
    EXPECT_EQ(copy.count, 20);
    EXPECT_NE(copy.items, v.value.items);
    EXPECT_EQ(copy[20].code, ART_END);
    copy.line_to(PNT(99, 99));
    copy.items[0].x3 = -1;
    EXPECT_EQ(v.value.count, 20);
    EXPECT_EQ(v.value[0].x3, 0);
}

TEST(Value, CloneOfNumbersAndPointsCopies) {
    FVX<double> n(-0.25);
    FVX<PNT> p(PNT(3, -4));
    std::unique_ptr<FVALUE> cn(n.clone()), cp(p.clone());
    EXPECT_EQ(as_number(*cn), -0.25);
    EXPECT_EQ(as_point(*cp), PNT(3, -4));
    as_number(*cn) = 7;
    EXPECT_EQ(n.value, -0.25);
}

class StackAccess : public ::testing::Test {
  protected:
    CODE code;
    FMACHINE m{&code};
};

TEST_F(StackAccess, PeekDepths) {
    EXPECT_THROW(m.peek(0), error);
    m.push_number(1);
    m.push_point(PNT(2, 3));
    EXPECT_EQ(as_number(m.peek(1)), 1);
    EXPECT_EQ(as_point(m.peek(0)), PNT(2, 3));
    try {
        m.peek(2);
        ADD_FAILURE() << "peek past the bottom";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kStackUnderflow);
    }
}

TEST_F(StackAccess, PopValues) {
    m.push_number(1);
    m.push_number(2);
    try {
        m.pop_values(3);
        ADD_FAILURE() << "popped more than there was";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kStackUnderflow);
    }
    EXPECT_EQ(m.stack.size(), 2u);
    m.pop_values(0);
    EXPECT_EQ(m.stack.size(), 2u);
    m.pop_values(1);
    ASSERT_EQ(m.stack.size(), 1u);
    EXPECT_EQ(as_number(m.peek(0)), 1);
}

TEST_F(StackAccess, PushValueTakesOwnership) {
    m.push_value(VALUE(new FVX<PATH>(PATH(0))));
    EXPECT_TRUE(is_path(m.peek(0)));
    EXPECT_EQ(path_of(m.peek(0)).wind, 0);
    try {
        m.raise(kTypeMismatch, "detail");
        ADD_FAILURE() << "raise returned";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kTypeMismatch);
        EXPECT_STREQ(e.what(), "detail");
    }
}

}  // namespace
