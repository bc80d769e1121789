// PIVOT and SPECIAL: rewriting the control slots of the shape being run.

#include <gtest/gtest.h>

#include "run_text.h"

namespace {

using test_support::run_text;

// Four point slots and one scalar slot.
const std::vector<PNT> kPoints{{0, 0}, {100, 0}, {30, 40}, {7, 7}};
// Bound after the four points, this scalar fills slot 4, so the five slots run 0..4.
const std::vector<double> kScalars{2.5};

// PIVOT takes a kind, a from slot, a to slot, a point and a slot index. With PTR from slot 0 at
// (0,0) it stores the offset (30,40), so the slot stays at (30,40) until slot 0 moves.
TEST(Pivot, RelinksAndPlacesTheSlot) {
    auto r = run_text("PTR 0 0 P2 2.4 PIVOT", kPoints, kScalars);
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.stack, "");
    const CTRL_POINT& s = r.slots[2];
    EXPECT_EQ(s.kind, PTR);
    EXPECT_EQ(s.from, 0);
    EXPECT_EQ(s.to, 0);
    EXPECT_EQ(position(r.slots, 2), PNT(30, 40));
    // Slot 0 moved: slot 2 keeps its offset from it.
    r.slots[0].u = 10;
    EXPECT_EQ(position(r.slots, 2), PNT(40, 40));
}

// For PTD the point is held against the segment from slot 0 to slot 1, here (0,0)-(100,0), so it
// first reads back unchanged at (30,40).
TEST(Pivot, PtdFollowsItsSegment) {
    auto r = run_text("PTD 0 1 P2 2 PIVOT", kPoints, kScalars);
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.slots[2].kind, PTD);
    EXPECT_EQ(position(r.slots, 2), PNT(30, 40));
    // Turn the segment a quarter: (0,0)->(0,100).  The point keeps 30 along
    // and 40 to the right of travel, which is now -x.
    r.slots[1].u = 0;
    r.slots[1].v = 100;
    EXPECT_EQ(position(r.slots, 2), PNT(-40, 30));
}

// The kind is converted the same way, so 0.6 becomes kind 1, which this test shows is PTD.
TEST(Pivot, IndexesConvertByRounding) {
    // 0.6 -> 1 (PTD), -0.4 -> 0, 0.5 -> 1, 1.5 -> 2.
    auto r = run_text("0.6 -0.4 0.5 P2 1.5 PIVOT", kPoints, kScalars);
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.slots[2].kind, PTD);
    EXPECT_EQ(r.slots[2].from, 0);
    EXPECT_EQ(r.slots[2].to, 1);
}

// Operands are taken in steps, and each error leaves the stack as that step found it. Once the
// index is read it is gone, while the four operands below stay. Slot 2 stays PTA at (30,40) in
// every row.
TEST(Pivot, OperandErrorsInStepOrder) {
    struct ROW {
        const char* text;
        int kind;
        const char* stack;
    };
    const ROW rows[] = {
        {"PIVOT", kStackUnderflow, ""},
        {"P0 PIVOT", kTypeMismatch, "point 0 0"},
        // The index is taken off before the rest are read.
        {"1 PIVOT", kStackUnderflow, ""},
        {"PTR P0 0 P0 0 PIVOT", kTypeMismatch, "number 4 / point 0 0 / number 0 / point 0 0"},
        {"PTR 0 P0 P0 0 PIVOT", kTypeMismatch, "number 4 / number 0 / point 0 0 / point 0 0"},
        {"PTR 0 0 1 2 PIVOT", kTypeMismatch, "number 4 / number 0 / number 0 / number 1"},
        {"0 0 P2 2 PIVOT", kStackUnderflow, "number 0 / number 0 / point 30 40"},
    };
    for (const ROW& row : rows) {
        auto r = run_text(row.text, kPoints, kScalars);
        EXPECT_EQ(r.error_kind, row.kind) << "text: " << row.text;
        EXPECT_EQ(r.stack, row.stack) << "text: " << row.text;
        EXPECT_EQ(r.slots[2].kind, PTA) << "text: " << row.text;
        EXPECT_EQ(r.slots[2].u, 30) << "text: " << row.text;
    }
}

// Any index, link or kind outside the valid range, and any NaN or infinite number, raises out of
// range before anything is written. All four point slots keep their positions and the scalar keeps
// 2.5.
TEST(Pivot, RefusesIndexesOutsideTheSlotsAndWritesNothing) {
    const char* rows[] = {
        "PTR 0 0 P2 5 PIVOT",      // slot past the end (5 slots: 0..4)
        "PTR 0 0 P2 -1.6 PIVOT",   // rounds to -1
        "PTR 0 9 P2 2 PIVOT",      // link to a slot that is not there
        "PTR 9 0 P2 2 PIVOT",      // link from a slot that is not there
        "6 0 0 P2 2 PIVOT",        // no such kind
        "-2 0 0 P2 2 PIVOT",       // no such kind
        "PTR 0 0 P2 0 0 / PIVOT",  // NaN
        "PTR 0 0 P2 1 0 / PIVOT",  // infinity
        "PTR 0 0 P2 1e300 PIVOT",  // beyond any int
        "PTR 0 0 1 0 / P2 2 PIVOT",
    };
    for (const char* text : rows) {
        auto r = run_text(text, kPoints, kScalars);
        EXPECT_EQ(r.error_kind, kNumberOutOfRange) << "text: " << text << " (" << r.what << ")";
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.slots[i].kind, PTA) << "text: " << text;
            EXPECT_EQ(position(r.slots, i), kPoints[i]) << "text: " << text;
        }
        EXPECT_EQ(r.slots[4].u, 2.5) << "text: " << text;
    }
}

// A number where the point belongs is refused before the slot is relinked, so slot 2 keeps from =
// -1.
TEST(Pivot, ASecondPointOperandThatIsNotAPointWritesNothing) {
    auto r = run_text("PTR 0 0 5 2 PIVOT", kPoints, kScalars);
    EXPECT_EQ(r.error_kind, kTypeMismatch);
    EXPECT_EQ(r.slots[2].kind, PTA);
    EXPECT_EQ(r.slots[2].from, -1);
}

// SPECIAL takes a value and a slot index, and makes that slot a scalar slot holding the value,
// with v = 0 and both links -1.
TEST(Special, MakesAScalarSlot) {
    auto r = run_text("7.5 3 SPECIAL", kPoints, kScalars);
    ASSERT_EQ(r.error_kind, -1) << r.what;
    EXPECT_EQ(r.stack, "");
    const CTRL_POINT& s = r.slots[3];
    EXPECT_EQ(s.kind, PTSPEC);
    EXPECT_EQ(s.u, 7.5);
    EXPECT_EQ(s.v, 0);
    EXPECT_EQ(s.from, -1);
    EXPECT_EQ(s.to, -1);
    // 3.5 rounds to 4, the scalar slot.
    r = run_text("-1.25 3.5 SPECIAL", kPoints, kScalars);
    EXPECT_EQ(r.slots[4].u, -1.25);
    EXPECT_EQ(r.slots[3].kind, PTA);
}

// Each refusal leaves its operands on the stack. Since no slot starts at 1, any slot holding u = 1
// would mean a refused row had written it.
TEST(Special, RefusesBadOperands) {
    struct ROW {
        const char* text;
        int kind;
        const char* stack;
    };
    const ROW rows[] = {
        {"SPECIAL", kStackUnderflow, ""},
        {"3 SPECIAL", kStackUnderflow, "number 3"},
        {"P0 3 SPECIAL", kTypeMismatch, "point 0 0 / number 3"},
        {"1 P0 SPECIAL", kTypeMismatch, "number 1 / point 0 0"},
        {"1 5 SPECIAL", kNumberOutOfRange, "number 1 / number 5"},
        {"1 -1.6 SPECIAL", kNumberOutOfRange, "number 1 / number -1.6"},
        {"1 0 0 / SPECIAL", kNumberOutOfRange, "number 1 / number nan"},
    };
    for (const ROW& row : rows) {
        auto r = run_text(row.text, kPoints, kScalars);
        EXPECT_EQ(r.error_kind, row.kind) << "text: " << row.text;
        EXPECT_EQ(r.stack, row.stack) << "text: " << row.text;
        for (const CTRL_POINT& s : r.slots) EXPECT_NE(s.u, 1) << "text: " << row.text;
    }
}

// Without bind_slots there are no slots to write, and both words raise out of range with "no
// control points".
TEST(SlotWords, WithoutShapePointsRaise) {
    for (const char* text : {"PTR 0 0 1 1 P 0 PIVOT", "1 0 SPECIAL"}) {
        FORTH::CODE code;
        code.compile(text);
        FORTH::FMACHINE m(&code);
        m.load_variables();
        try {
            m.run();
            ADD_FAILURE() << "ran without slots: " << text;
        } catch (const error& e) {
            EXPECT_EQ(e.error_kind, kNumberOutOfRange) << "text: " << text;
            EXPECT_NE(std::string(e.what()).find("no control points"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
