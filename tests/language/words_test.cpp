// The stack, arithmetic and point words, as tables of text and the stack it
// leaves.

#include <gtest/gtest.h>

#include "run_text.h"

namespace {

using test_support::CASE;
using test_support::run_text;

// P0 = (0, 0), P1 = (10, 0), P2 = (10, 10) for every row.
void check_rows(const std::vector<CASE>& rows) {
    test_support::check_rows(rows, {{0, 0}, {10, 0}, {10, 10}});
}

// Division follows floating point, so 1/0 gives inf, -1/0 gives -inf and 0/0 gives nan. Two points
// multiplied give their dot product: (3, 4) times (1, 2) is 3 + 8 = 11. ABS of a point is its
// length, so (3, 4) gives 5.
TEST(ArithmeticWords, NumbersAndPoints) {
    // A number times a point scales it in either order, but only a point can be divided by a
    // number. Dividing a point by 0 gives inf in both coordinates.
    check_rows({
        {"2 3 -", "number -1"},
        {"2 3 +", "number 5"},
        {"3 2 /", "number 1.5"},
        {"1 0 /", "number inf"},
        {"-1 0 /", "number -inf"},
        {"0 0 /", "number nan"},
        {"2 3 *", "number 6"},
        {"1 2 P 3 4 P +", "point 4 6"},
        {"1 2 P 3 4 P -", "point -2 -2"},
        {"3 4 P 2 *", "point 6 8"},
        {"2 3 4 P *", "point 6 8"},
        {"3 4 P 1 2 P *", "number 11"},
        {"3 4 P 2 /", "point 1.5 2"},
        {"3 4 P 0 /", "point inf inf"},
        {"3 4 P ABS", "number 5"},
        {"-2.5 ABS", "number 2.5"},
        {"PI", "number 3.141592653589793"},
    });
}

// The expected stack still holds every operand pushed, so a word that fails leaves the stack as it
// found it. A number and a point cannot be added in either order, and an empty pair of parentheses
// pushes a value shown as "path 2 []".
TEST(ArithmeticWords, RefuseWrongTypesAndMissingOperands) {
    check_rows({
        {"2 3 4 P /", "number 2 / point 3 4", kTypeMismatch},
        {"1 3 4 P +", "number 1 / point 3 4", kTypeMismatch},
        {"3 4 P 1 +", "point 3 4 / number 1", kTypeMismatch},
        {"3 4 P 1 -", "point 3 4 / number 1", kTypeMismatch},
        {"( ) 1 +", "path 2 [] / number 1", kTypeMismatch},
        {"1 ( ) *", "number 1 / path 2 []", kTypeMismatch},
        {"( ) 2 *", "path 2 [] / number 2", kTypeMismatch},
        {"( ) 2 /", "path 2 [] / number 2", kTypeMismatch},
        {"( ) ABS", "path 2 []", kTypeMismatch},
        {"1 +", "number 1", kStackUnderflow},
        {"1 -", "number 1", kStackUnderflow},
        {"1 *", "number 1", kStackUnderflow},
        {"/", "", kStackUnderflow},
        {"ABS", "", kStackUnderflow},
    });
}

// Traced with 1 2 3: ROT gives 2 3 1, ROT- gives 1 3 2, and two ROTs give 3 1 2. PICK copies the
// second value onto the top, so 1 2 becomes 1 2 1. Path values are moved like numbers.
TEST(StackWords, Rearrange) {
    check_rows({
        {"1 2 3 ROT", "number 2 / number 3 / number 1"},
        {"1 2 3 ROT-", "number 1 / number 3 / number 2"},
        {"1 2 3 ROT ROT", "number 3 / number 1 / number 2"},
        {"1 2 PICK", "number 1 / number 2 / number 1"},
        {"1 2 DUP2", "number 1 / number 2 / number 1 / number 2"},
        {"1 2 SWAP", "number 2 / number 1"},
        {"1 DUP", "number 1 / number 1"},
        {"P0 ( P1 MOVETO ) SWAP", "path 2 [M 10,0] / point 0 0"},
        {"( P1 MOVETO ) 1 2 ROT", "number 1 / number 2 / path 2 [M 10,0]"},
    });
}

// Each word needing more values than the stack holds reports underflow and moves nothing. ROT
// needs three values, so with only 1 2 both stay where they were.
TEST(StackWords, TooFewValuesChangeNothing) {
    check_rows({
        {"DUP", "", kStackUnderflow},
        {"1 DUP2", "number 1", kStackUnderflow},
        {"1 PICK", "number 1", kStackUnderflow},
        {"1 SWAP", "number 1", kStackUnderflow},
        {"1 2 ROT", "number 1 / number 2", kStackUnderflow},
        {"1 2 ROT-", "number 1 / number 2", kStackUnderflow},
    });
}

TEST(StackWords, DupOfPathIsIndependentCopy) {
    // The copy gets a line added; the original below it must not change.
    check_rows({
        {"( P0 MOVETO ) DUP ( SWAP POLYDRAW P1 LINETO )",
         "path 2 [M 0,0] / path 2 [M 0,0; L 10,0]"},
    });
}

// PTA through PTSPEC push 0 to 5, so "3 PTA P" builds (3, 0). SYMM mirrors the third point across
// the line through the first two, taking (3, 4) to (3, -4). Turning (1, 0) by pi/2 leaves the
// rounded cosine 6.12e-17 in place of 0. The sign of a zero is part of the printed text, as in
// "point -0 5".
TEST(PointWords, Compute) {
    check_rows({
        {"3 4 P", "point 3 4"},
        {"3 PTA P", "point 3 0"},
        {"PTA PTD PTX PTXY PTR PTSPEC",
         "number 0 / number 1 / number 2 / number 3 / number 4 / number 5"},
        {"0 0 P 10 20 P MID", "point 5 10"},
        {"0 0 P 10 0 P 3 4 P SYMM", "point 3 -4"},
        {"1 0 P PI 2 / LTURN", "point 6.123233995736766e-17 1"},
        {"1 0 P PI 2 / RTURN", "point 6.123233995736766e-17 -1"},
        {"3 4 P NORM", "point 0.6 0.8"},
        {"0 0 P NORM", "point nan nan"},
        {"0 0 P 10 0 P 5 OFFSET", "point -0 5"},
        {"0 0 P 10 0 P -5 OFFSET", "point 0 -5"},
        {"0 0 P 10 0 P 10 10 P 2 MITER", "point -2 2"},
        {"P0 P1 P2 2 MITER", "point -2 2"},
        {"0 0 P 10 0 P 20 0 P 3 MITER", "point -0 3"},
    });
}

// The count is checked before the types. "P0 P1 P2 MITER" underflows even though a point sits
// where the number belongs, because MITER needs four values. "P0 P1 1 SYMM" has enough values and
// fails on type instead.
TEST(PointWords, RefuseWrongTypesAndMissingOperands) {
    check_rows({
        {"3 P", "number 3", kStackUnderflow},
        {"P0 1 P", "point 0 0 / number 1", kTypeMismatch},
        {"P0 MID", "point 0 0", kStackUnderflow},
        {"P0 1 MID", "point 0 0 / number 1", kTypeMismatch},
        {"P0 P1 SYMM", "point 0 0 / point 10 0", kStackUnderflow},
        {"P0 P1 1 SYMM", "point 0 0 / point 10 0 / number 1", kTypeMismatch},
        {"P0 P1 LTURN", "point 0 0 / point 10 0", kTypeMismatch},
        {"1 1 RTURN", "number 1 / number 1", kTypeMismatch},
        {"1 NORM", "number 1", kTypeMismatch},
        {"P0 P1 P2 OFFSET", "point 0 0 / point 10 0 / point 10 10", kTypeMismatch},
        {"P0 P1 P2 MITER", "point 0 0 / point 10 0 / point 10 10", kStackUnderflow},
        {"1 P1 P2 2 MITER", "number 1 / point 10 0 / point 10 10 / number 2", kTypeMismatch},
    });
}

// These words are accepted and consume nothing, so only the number pushed first remains. ")INFL"
// is read as one word.
TEST(NoOpWords, AcceptedAndDoNothing) {
    check_rows({
        {"1 GCP BEZIERTICKS END )INFL", "number 1"},
    });
}

}  // namespace
