// Values, errors and the typed stack access every word uses.

#include <gtest/gtest.h>

#include <memory>

#include "language/machine.h"
#include "run_text.h"

namespace {

using namespace FORTH;
using test_support::describe_value;

// Each kind as the compiler and the words raise it, with the number and the
// fixed message a program prints for it.
TEST(Error, KindsAndMessagesAsRaised) {
    // Each text raises one kind, whether at compile time or at run time, and each kind has one
    // fixed message whatever the detail.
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
    // Without a detail, what() falls back to the kind's message.
    EXPECT_STREQ(error(kTypeMismatch).what(), "Type mismatch");  // no detail: the message
}

// message() gives the kind's fixed text and what() gives the detailed text. A copy keeps both, and
// what() through std::exception gives the same text.
TEST(Error, WhatGivesTheFullerTextAndCopiesKeepIt) {
    error e(kUndefinedFunction, MESSAGE(MESSAGE_KIND::undefined_function_called, {"FOO"}));
    error copy = e;
    EXPECT_EQ(copy.error_kind, kUndefinedFunction);
    EXPECT_STREQ(copy.message(), "Undefined function");
    EXPECT_STREQ(copy.what(), "Undefined function called: FOO");
    const std::exception& base = copy;
    EXPECT_STREQ(base.what(), "Undefined function called: FOO");
    EXPECT_EQ(copy.description().kind(), MESSAGE_KIND::undefined_function_called);
    EXPECT_EQ(error(kTypeMismatch).description().kind(), MESSAGE_KIND::type_mismatch);
}

// A value has exactly one type. as_number and as_point raise a type mismatch for any other type
// rather than converting.
TEST(Value, TypesAreExact) {
    FVALUE n(1.5);
    FVALUE p(PNT(1, 2));
    FVALUE q(PATH(2));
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

// Copying an empty path keeps its wind of 0 and still ends with an ART_END element at index 0.
TEST(Value, CopyOfAnEmptyPath) {
    PATH empty(0);
    empty.reset();
    FVALUE v(empty);
    FVALUE c(v);
    ASSERT_TRUE(is_path(c));
    const PATH& copy = path_of(c);
    EXPECT_EQ(copy.count, 0);
    EXPECT_EQ(copy.wind, 0);
    EXPECT_EQ(copy[0].code, ART_END);
}

// The copy gets its own element array, ending with ART_END at index count. Appending to it or
// editing it leaves the original's 20 elements as they were.
TEST(Value, CopyOfAPathIsDeep) {
    PATH src(2);
    src.reset();
    for (int i = 0; i < 20; ++i) src.line_to(PNT(i, i));
    FVALUE v(src);
    FVALUE c(v);
    PATH& copy = path_of(c);
    EXPECT_EQ(copy.count, 20);
    EXPECT_NE(copy.items, path_of(v).items);
    EXPECT_EQ(copy[20].code, ART_END);
    copy.line_to(PNT(99, 99));
    copy.items[0].x3 = -1;
    EXPECT_EQ(path_of(v).count, 20);
    EXPECT_EQ(path_of(v)[0].x3, 0);
}

// as_number gives a writable reference, so assigning 7 changes only the copy cn.
TEST(Value, CopyOfNumbersAndPointsCopies) {
    FVALUE n(-0.25);
    FVALUE p(PNT(3, -4));
    FVALUE cn(n), cp(p);
    EXPECT_EQ(as_number(cn), -0.25);
    EXPECT_EQ(as_point(cp), PNT(3, -4));
    as_number(cn) = 7;
    EXPECT_EQ(n.number(), -0.25);
}

// The fixture machine has no loaded variables and no targets; the tests use only its stack access.
class StackAccess : public ::testing::Test {
  protected:
    CODE code;
    FMACHINE m{&code};
};

// peek(n) reads n values below the top. It raises a stack underflow on an empty stack and one past
// the bottom.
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

// A pop deeper than the stack raises and removes nothing. pop_values(0) changes nothing and
// pop_values(1) removes only the top.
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

// raise throws an error carrying the given kind, and its what() is the detail text.
TEST_F(StackAccess, PushValueTakesOwnership) {
    m.push_value(FVALUE(PATH(0)));
    EXPECT_TRUE(is_path(m.peek(0)));
    EXPECT_EQ(path_of(m.peek(0)).wind, 0);
    try {
        m.raise(kTypeMismatch, MESSAGE(MESSAGE_KIND::plain, {"detail"}));
        ADD_FAILURE() << "raise returned";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kTypeMismatch);
        EXPECT_STREQ(e.what(), "detail");
    }
}

// DUP, PICK and DUP2 copy values of the stack itself; each phase here takes
// the stack past a doubling of its array, so a copy made from the old array
// after it moved would show as a wrong value (or to the sanitizer).
TEST(StackGrowth, CopiesOfStackValuesSurviveTheArrayMoving) {
    // The path literal and 1500 DUPs give 1501 paths, and then comes the point. Each PICK here
    // copies the value under the top, so from the point on, points and paths alternate. Each DUP2
    // copies the top pair and keeps the alternation, so the stack holds 1501 + 1 + 1500 + 3000 =
    // 6002 values.
    std::string text = "[ 0,0,6 4,0,2 ]";
    for (int i = 0; i < 1500; ++i) text += " DUP";
    text += " 1 2 P";
    for (int i = 0; i < 1500; ++i) text += " PICK";
    for (int i = 0; i < 1500; ++i) text += " DUP2";
    CODE code;
    code.compile(text);
    FMACHINE m(&code);
    m.load_variables();
    m.run();
    ASSERT_EQ(m.stack.size(), 1501u + 1 + 1500 + 3000);
    for (size_t i = 0; i < m.stack.size(); ++i) {
        // Paths up to the point, then point and path by turns.
        const bool is_a_point = i >= 1501 && (i - 1501) % 2 == 0;
        const std::string want = is_a_point ? "point 1 2" : "path 2 [M 0,0; L 4,0; M 0,0]";
        ASSERT_EQ(describe_value(m.stack[i]), want) << "at " << i;
    }
}

}  // namespace
