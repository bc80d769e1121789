// The run-time state: loading, binding and running.

#include "language/machine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "run_text.h"

namespace {

using namespace FORTH;
using test_support::describe_stack;
using test_support::describe_value;

// Only P0..P2 are declared, so binding P7, a word's name or an undeclared name changes nothing. P0
// is never bound and keeps its initial number 0.
TEST(Machine, BindStoresCopiesOfDeclaredVariablesOnly) {
    CODE code;
    code.declare_points(3);
    code.compile("P0 P2");
    FMACHINE m(&code);
    // load_variables gives the machine its own three variables, copied from the code's initial
    // values.
    m.load_variables();
    ASSERT_EQ(m.vars.size(), 3u);
    FVALUE p(PNT(4, 5));
    m.bind("P2", p);
    m.bind("P7", p);    // not declared: nothing happens
    m.bind("DUP", p);   // a word, not a variable
    m.bind("DUP=", p);  // never declared
    // Changing p after bind must not reach P2: bind stored its own copy.
    p.set(PNT(-1, -1));
    m.run();
    EXPECT_EQ(describe_stack(m), "number 0 / point 4 5");
    // Binding wrote only the machine's variables, never the code's initial values.
    EXPECT_EQ(describe_value(code.var_init[2]), "number 0");
}

// Binding replaces the variable whatever its current type: a path over the number 1, then a number
// over the path.
TEST(Machine, BindReplacesAValueOfAnotherType) {
    CODE code;
    code.compile("1 X= X");
    FMACHINE m(&code);
    m.load_variables();
    m.bind("X", FVALUE(PATH(0)));
    EXPECT_TRUE(is_path(m.vars[0]));
    m.bind("X", FVALUE(2.0));
    EXPECT_EQ(describe_value(m.vars[0]), "number 2");
}

// bind_slots(2, …) binds the first two slots as points P0 and P1 and the rest as scalars S0 and
// S1. The points come out whole: (10.7,-3.2) reads (10,-3), and the PTR slot adds (5,5) to that,
// giving (15,2). Scalars keep their fraction (2.5).
TEST(Machine, BindSlotsGivesPositionsAndScalars) {
    CODE code;
    code.declare_points(2);
    code.declare_scalars(2);
    code.compile("P0 P1 S0 S1");
    CTRL_POINTS slots(4);
    slots[0] = {PTA, 10.7, -3.2, -1, -1};
    slots[1] = {PTR, 5, 5, 0, -1};
    slots[2] = {PTSPEC, 2.5, 9, -1, -1};
    slots[3] = {PTSPEC, -7, 0, -1, -1};
    FMACHINE m(&code);
    m.load_variables();
    m.bind_slots(2, slots);
    EXPECT_EQ(m.shape_points, &slots);
    m.run();
    EXPECT_EQ(describe_stack(m), "point 10 -3 / point 15 2 / number 2.5 / number -7");
}

// Only two slots are bound as points and S0 is not declared, so slot 2 binds to nothing. Slot 1 is
// default-constructed and reads (0,0), and P2 keeps its initial number 0.
TEST(Machine, BindSlotsSkipsNamesTheCodeDidNotDeclare) {
    // A set-up program declares all slots as points and no scalars.
    CODE code;
    code.declare_points(3);
    code.compile("P0 P1 P2");
    CTRL_POINTS slots(3);
    slots[0] = {PTA, 1, 1, -1, -1};
    slots[2] = {PTSPEC, 4, 0, -1, -1};
    FMACHINE m(&code);
    m.load_variables();
    m.bind_slots(2, slots);
    m.run();
    EXPECT_EQ(describe_stack(m), "point 1 1 / point 0 0 / number 0");
}

// Both machines must leave 1: the first run's X= wrote only that machine's variables, never the
// code's initial value.
TEST(Machine, EachRunStartsFromTheInitialValues) {
    CODE code;
    code.declare("X", FVALUE(0.0));
    code.compile("X 1 + X= X");
    for (int run = 0; run < 2; ++run) {
        FMACHINE m(&code);
        m.load_variables();
        m.run();
        EXPECT_EQ(describe_stack(m), "number 1") << "run " << run;
    }
}

// Without load_variables, P1 still reads its initial number 0.
TEST(Machine, RunWithoutLoadingStartsFromTheInitialValues) {
    CODE code;
    code.declare_points(2);
    code.compile("P1");
    FMACHINE m(&code);
    m.run();
    EXPECT_EQ(describe_stack(m), "number 0");
}

// An unknown word compiles and raises only when it is reached. The values pushed before it stay,
// and the 3 after it is never pushed.
TEST(Machine, AnErrorStopsTheRunAtThatInstruction) {
    CODE code;
    code.compile("1 2 FOO 3");
    FMACHINE m(&code);
    m.load_variables();
    EXPECT_THROW(m.run(), error);
    EXPECT_EQ(describe_stack(m), "number 1 / number 2");
}

// Two "(" open two more targets above the caller's, and MOVETO draws into the innermost one. That
// is why out stays empty, and why destroying the machine must release the two opened targets but
// not out.
TEST(Machine, TheCallersTargetIsNeverOwned) {
    CODE code;
    code.compile("( ( 1 1 P MOVETO");
    PATH out(2);
    out.reset();
    {
        FMACHINE m(&code);
        m.load_variables();
        m.targets.push_back(&out);
        m.run();
        EXPECT_EQ(m.targets.size(), 3u);
    }
    // Still usable after the machine is gone.
    EXPECT_EQ(out.count, 0);
    out.line_to(PNT(1, 1));
    EXPECT_EQ(out.count, 1);
}

}  // namespace

namespace {

using namespace FORTH;
using test_support::describe_stack;
using test_support::run_text;

// Text that leaves in variable Q a path of 2 << doublings elements.
std::string doubled_path(int doublings) {
    std::string text = "( P0 MOVETO P1 LINETO ) Q= ";
    // Each round draws Q twice into a new target and stores the result back in Q. Eighteen rounds
    // give 2 << 18 = 524288 elements.
    for (int i = 0; i < doublings; ++i) text += "( Q POLYDRAW Q POLYDRAW ) Q= ";
    return text;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The bound covers all paths alive in one evaluation together. A 524288-element Q is a quarter of
// the 2097152 limit, yet 120 copies of it pass the limit many times over.
TEST(Machine, PathsOfOneEvaluationAreBoundedTogether) {
    // Each path stays under the per-target limit; together they would take
    // gigabytes.
    const std::string rows[] = {
        doubled_path(18) + repeated("Q ", 120),                   // copies
        doubled_path(18) + "Q " + repeated("Q DUP2 ", 60),        // pairs
        doubled_path(11) + repeated("( Q POLYDRAW ) ", 600),      // closed targets
        doubled_path(11) + repeated("( Q POLYDRAW ", 600),        // open targets
        doubled_path(0) + repeated("Q 10000 1 TICKSCNUM ", 500),  // one target
        doubled_path(18) + repeated("Q P0 P1 POLYTRANS ", 60),    // new paths
        repeated("P0 P1 P0 P1 BEZIERX ", 40000),                  // drawn on
    };
    for (const std::string& text : rows) {
        auto r = run_text(text, {{0, 0}, {100, 0}});
        EXPECT_EQ(r.error_kind, kPathTooLong) << text.substr(text.size() - 40);
        EXPECT_NE(r.what.find("the limit is 2097152"), std::string::npos)
            << r.what << " in " << text.substr(text.size() - 40);
    }
    // Below the bound nothing changes.
    auto r = run_text(doubled_path(10) + repeated("Q ", 100), {{0, 0}, {100, 0}});
    EXPECT_EQ(r.error_kind, -1) << r.what;
}

TEST(Machine, DeepStacksGrow) {
    std::string text = "( 1 1 P MOVETO ) 2";
    // 200 DUPs leave 201 numbers above the path, and ROT only reorders numbers, so the path stays
    // at the bottom.
    for (int i = 0; i < 200; ++i) text += " DUP";
    text += " ROT";
    auto r = run_text(text);
    ASSERT_EQ(r.error_kind, -1) << r.what;
    // The path stays at the bottom under 201 numbers.
    size_t values = 1;
    // One value plus one per " / " separator gives the stack's depth.
    for (size_t at = r.stack.find(" / "); at != std::string::npos; at = r.stack.find(" / ", at + 1))
        ++values;
    EXPECT_EQ(values, 202u);
    EXPECT_EQ(r.stack.substr(0, 19), "path 2 [M 1,1] / nu");
}

TEST(Machine, EvaluationsOnSeveralThreadsAgree) {
    // Values are recycled per thread; machines on different threads must not
    // see each other's.
    CODE code;
    code.declare_points(3);
    code.compile("P0 P1 P2 5 MITER P1 + MOVETO P0 P1 3 OFFSET P2 + LINETO ( P0 MOVETO ) POLYDRAW");
    CTRL_POINTS slots(3);
    slots[1] = {PTA, 100, 0, -1, -1};
    slots[2] = {PTA, 100, 100, -1, -1};
    auto evaluate = [&] {
        PATH out(2);
        out.reset();
        // Each evaluation binds its own copy of the slots, because a run can write to the slots it
        // is bound to; the threads share only the compiled code.
        CTRL_POINTS own = slots;
        FMACHINE m(&code);
        m.load_variables();
        m.targets.push_back(&out);
        m.bind_slots(3, own);
        m.run();
        return test_support::describe_path(out);
    };
    // The reference result comes from one evaluation on the main thread before any other thread
    // starts.
    const std::string expected = evaluate();
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                std::string r = evaluate();
                // A thread stops at its first differing result and records it, so one bad run is
                // enough to fail the test.
                if (r != expected) {
                    results[t] = r;
                    return;
                }
            }
            results[t] = expected;
        });
    }
    for (std::thread& t : threads) t.join();
    for (const std::string& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
