// Compiling template text: tokens, numbers, path literals, variables and the
// dictionary.

#include <gtest/gtest.h>

#include <cmath>

#include "language/builtins.h"
#include "language/machine.h"
#include "language/words.h"
#include "run_text.h"

namespace {

using namespace FORTH;
using test_support::describe_path;
using test_support::describe_value;
using test_support::run_text;

TEST(Compiler, InstructionsAreFlatAndResolved) {
    CODE code;
    code.declare_points(2);
    code.compile("P0 P1 MID MOVETO");
    ASSERT_EQ(code.program.size(), 4u);
    EXPECT_TRUE(code.literals.empty());
    // P0 and P1 resolve at compile time to fetch_var with their declared indices 0 and 1, so the
    // program has one instruction per token and no literals.
    EXPECT_EQ(code.program[0].handler, fetch_var);
    EXPECT_EQ(code.program[0].param, 0);
    EXPECT_EQ(code.program[1].handler, fetch_var);
    EXPECT_EQ(code.program[1].param, 1);
    EXPECT_EQ(code.program[2].handler, word_mid);
    EXPECT_EQ(code.program[3].handler, word_moveto);
}

TEST(Compiler, SeparatorsAreSpaceTabLineFeedAndReturn) {
    CODE code;
    code.compile(" 1.5\t\r\n-2 +  ");
    ASSERT_EQ(code.program.size(), 3u);
    EXPECT_EQ(code.program[0].handler, push_literal);
    EXPECT_EQ(code.program[0].param, 0);
    // Each number takes the next literal index, 0 for 1.5 and 1 for -2. A lone + compiles to a
    // word even though + can begin a number such as +.5.
    EXPECT_EQ(code.program[1].param, 1);
    EXPECT_EQ(code.program[2].handler, word_add);
    EXPECT_EQ(describe_value(code.literals[1]), "number -2");
    EXPECT_EQ(run_text(" 1.5\t\r\n-2 +  ").stack, "number -0.5");
    // Any other byte belongs to a token.
    EXPECT_EQ(run_text("1\v2").error_kind, kUndefinedFunction);
}

TEST(Compiler, NumberSyntax) {
    struct ROW {
        const char* token;
        const char* value;  // nullptr: not a number
    };
    const ROW rows[] = {
        {"-5", "-5"},
        {"+.5", "0.5"},
        {"5.", "5"},
        {"1e3", "1000"},
        {"1d3", "1000"},
        {"1D-2", "0.01"},
        {"2E+2", "200"},
        {"0.1", "0.1"},
        {"-0", "-0"},
        {"1e400", "inf"},
        {"-1e400", "-inf"},
        {"1e-400", "0"},
        {"1e-310", "1e-310"},
        {"123456789012345678901234567890", "1.2345678901234568e+29"},
        {"0.000e999999999999", "0"},
        {"1e", nullptr},
        {"1.2.3", nullptr},
        {".", nullptr},
        {"+", nullptr},
        {"-", nullptr},
        {"e5", nullptr},
        {"0x10", nullptr},
        {"inf", nullptr},
        {"nan", nullptr},
        {"1e+", nullptr},
        {"1 ", nullptr},
        {"5f", nullptr},
        {"--5", nullptr},
        {"1,5", nullptr},
    };
    // Per the rows: an optional sign, then digits with an optional point and at least one digit,
    // then an optional exponent marked e, E, d or D with an optional sign. Overflow gives ±inf,
    // underflow gives 0, and a zero mantissa stays 0 whatever the exponent. A token that is not a
    // number still compiles to one instruction, just not push_literal.
    for (const ROW& row : rows) {
        CODE code;
        code.compile_token(row.token);
        ASSERT_EQ(code.program.size(), 1u) << "token: " << row.token;
        if (row.value) {
            EXPECT_EQ(code.program[0].handler, push_literal) << "token: " << row.token;
            ASSERT_EQ(code.literals.size(), 1u) << "token: " << row.token;
            EXPECT_EQ(describe_value(code.literals[0]), std::string("number ") + row.value)
                << "token: " << row.token;
        } else {
            EXPECT_TRUE(code.literals.empty()) << "token: " << row.token;
            EXPECT_NE(code.program[0].handler, push_literal) << "token: " << row.token;
        }
    }
}

TEST(Compiler, UnknownNamesFailOnlyWhenReached) {
    CODE code;
    code.compile("1e 1.2.3 dup");
    ASSERT_EQ(code.undefined_names.size(), 3u);
    EXPECT_EQ(code.undefined_names[2], "dup");
    // Neither 1e nor 1.2.3 is a number, so all three tokens become undefined names in order. Each
    // instruction's param indexes undefined_names, which is how the message names 1e, the first
    // one reached.
    EXPECT_EQ(code.program[2].handler, undefined_word);
    EXPECT_EQ(code.program[2].param, 2);
    FMACHINE m(&code);
    // Every machine in these tests calls load_variables before run.
    m.load_variables();
    try {
        m.run();
        FAIL() << "ran an undefined word";
    } catch (const error& e) {
        EXPECT_EQ(e.error_kind, kUndefinedFunction);
        EXPECT_STREQ(e.message(), "Undefined function");
        EXPECT_STREQ(e.what(), "Undefined function called: 1e");
    }
}

TEST(Compiler, Variables) {
    struct ROW {
        const char* text;
        const char* stack;
        int error_kind;
    };
    const ROW rows[] = {
        {"3 X= X X", "number 3 / number 3", -1},
        {"A= A", "", kStackUnderflow},     // A stays 0
        {"A A=", "", kUndefinedFunction},  // used before it is declared
        {"1 DUP= DUP", "number 1", -1},    // the variable hides the word
        {"P0 3 P0= P0", "point 0 0 / number 3", -1},
        {"( P0 MOVETO ) Q= Q Q", "path 2 [M 0,0] / path 2 [M 0,0]", -1},
        {"2 X= 5 X= X", "number 5", -1},
    };
    for (const ROW& row : rows) {
        // Each row runs with one point (0, 0) for P0. A token ending in = declares its name where
        // it appears, so a later bare use fetches the variable even over a builtin such as DUP,
        // and an earlier use is undefined.
        auto r = run_text(row.text, {{0, 0}});
        EXPECT_EQ(r.stack, row.stack) << "text: " << row.text;
        EXPECT_EQ(r.error_kind, row.error_kind) << "text: " << row.text;
    }
}

TEST(Compiler, FailedStoreLeavesTheVariable) {
    CODE code;
    code.compile("A= A");
    FMACHINE m(&code);
    m.load_variables();
    EXPECT_THROW(m.run(), error);
    ASSERT_EQ(m.vars.size(), 1u);
    // The store throws on the empty stack, and vars[0] still holds its initial number 0.
    EXPECT_EQ(describe_value(m.vars[0]), "number 0");
}

TEST(Compiler, DeclareKeepsTheIndexAndReplacesTheInitialValue) {
    CODE code;
    code.declare_points(2);
    code.declare("P1", FVALUE(7.0));
    code.declare("Z", FVALUE(PNT(1, 2)));
    ASSERT_EQ(code.var_init.size(), 3u);
    EXPECT_EQ(code.dictionary.at("P1").param, 1);
    EXPECT_EQ(describe_value(code.var_init[1]), "number 7");
    EXPECT_EQ(code.dictionary.at("Z=").handler, store_var);
    EXPECT_EQ(code.dictionary.at("Z").param, 2);
    code.declare_points(12);
    // Re-declaring P1 keeps index 1, and Z takes 2. declare_points(12) then adds P2 through P11
    // behind Z, so P2 takes 3 and P10 takes 11.
    EXPECT_EQ(code.dictionary.at("P10").param, 11);
}

TEST(Compiler, SlotNamesBeyondAnyTemplateAreRefused) {
    // The names reach tables sized by their number: "P1000000000=" once took
    // gigabytes.  The last slot a template can have is still a variable.
    const std::string last = "P" + std::to_string(kMaxSlots - 1) + "=";
    for (const std::string& text :
         {std::string("P1000000000="), "S" + std::to_string(kMaxSlots) + "=",
          std::string("P99999999999999999999=")}) {
        CODE code;
        try {
            code.compile(text);
            ADD_FAILURE() << "compiled: " << text;
        } catch (const error& e) {
            EXPECT_EQ(e.error_kind, kNumberOutOfRange) << text;
            EXPECT_NE(std::string(e.what()).find("at most 4096 slots"), std::string::npos) << text;
        }
    }
    // A signed number names no slot, however large.
    CODE code;
    code.compile("1 " + last + " P01= Q7= P-1= S-99999999999999999999=");
    // The last slot name is the first variable this text declares, so it takes index 0. P01, Q7
    // and the signed names compile without the range error.
    EXPECT_EQ(code.slot_variable_index('P', kMaxSlots - 1), 0);
}

TEST(Compiler, PathLiterals) {
    struct ROW {
        const char* text;
        const char* path;  // the one literal
    };
    const ROW rows[] = {
        {"[ 0,0,6 10,0,2 10,10,2 ]", "2 [M 0,0; L 10,0; L 10,10; M 0,0]"},
        {"[ 0,0,6 1,1,4 2,2,4 3,3,4 ]", "2 [M 0,0; C 1,1 2,2 3,3; M 0,0]"},
        {"[ 1,2,6junk ]", "2 [M 1,2; M 1,2]"},
        {"[ 1,2,7 ]", "2 [M 1,2; M 1,2]"},
        {"[ 1,2,3 ]", "2 [L 1,2; M 1,2]"},
        {"[ 1,2,8 ]", "2 []"},
        {"[ 1,2,-6 ]", "2 []"},
        {"[ 1,2,1e30 ]", "2 []"},
        {"[ 1,2,6.9 ]", "2 [M 1,2; M 1,2]"},
        {"[ ]", "2 []"},
        {"[ 1.5,-2e1,6 ]", "2 [M 1.5,-20; M 1.5,-20]"},
        // A move or line between Bezier points goes in at once.
        {"[ 0,0,6 1,1,4 5,5,2 2,2,5 3,3,4 ]", "2 [M 0,0; L 5,5; C 1,1 2,2 3,3; M 0,0]"},
        // The closing move repeats the first pair of the first element.
        {"[ 1,1,4 2,2,4 3,3,4 ]", "2 [C 1,1 2,2 3,3; M 1,1]"},
    };
    // Every row must compile to one push_literal of a path with wind 2, and literal_state must be
    // back to 0 once the closing bracket is read. The 6.9 and 6junk rows give the same path as the
    // 6 row.
    for (const ROW& row : rows) {
        CODE code;
        code.compile(row.text);
        ASSERT_EQ(code.literals.size(), 1u) << "text: " << row.text;
        ASSERT_TRUE(is_path(code.literals[0])) << "text: " << row.text;
        EXPECT_EQ(describe_path(path_of(code.literals[0])), row.path) << "text: " << row.text;
        ASSERT_EQ(code.program.size(), 1u) << "text: " << row.text;
        EXPECT_EQ(code.program[0].handler, push_literal) << "text: " << row.text;
        EXPECT_EQ(code.literal_state, 0) << "text: " << row.text;
    }
}

TEST(Compiler, PathLiteralCoordinatesAreSinglePrecision) {
    CODE code;
    code.compile("[ 0.1,0.2,6 ] 0.1");
    const PATH& p = path_of(code.literals[0]);
    // Path coordinates pass through float, so 0.1 becomes the float nearest 0.1, while the bare
    // number 0.1 stays a double. 1e39 is beyond float's range and becomes ±infinity.
    EXPECT_EQ(p[0].x3, static_cast<double>(0.1f));
    EXPECT_EQ(p[0].y3, static_cast<double>(0.2f));
    EXPECT_NE(p[0].x3, 0.1);
    EXPECT_EQ(as_number(code.literals[1]), 0.1);
    // Beyond a float's range.
    CODE big;
    big.compile("[ 1e39,-1e39,6 ]");
    EXPECT_EQ(path_of(big.literals[0])[0].x3, INFINITY);
    EXPECT_EQ(path_of(big.literals[0])[0].y3, -INFINITY);
}

TEST(Compiler, PathLiteralRunsAsAClone) {
    auto r = run_text("[ 0,0,6 4,0,2 ] DUP POLYDRAW 1 1 P LINETO [ 0,0,6 4,0,2 ]");
    // Neither path on the stack has the L 1,1 that out shows. So the line went to the drawn path,
    // and each push of the literal gave an unchanged path.
    EXPECT_EQ(r.stack, "path 2 [M 0,0; L 4,0; M 0,0] / path 2 [M 0,0; L 4,0; M 0,0]");
    EXPECT_EQ(r.out, "2 [M 0,0; L 4,0; M 0,0; L 1,1]");
}

TEST(Compiler, PathLiteralErrors) {
    struct ROW {
        const char* text;
        int kind;
        size_t program;  // instructions compiled before the error
    };
    const ROW rows[] = {
        {"[ 0,0,6 1,1,4 ]", kPathEndUnexpected, 0},
        {"[ 0,0,6 1,1,4 2,2,4 ]", kPathEndUnexpected, 0},
        {"[ [", kPathBeginUnexpected, 0},
        {"1 ]", kPathEndUnexpected, 1},
        {"[ 1;2;6 ]", kThreeNumsUnexpected, 0},
        {"[ 1,2 ]", kThreeNumsUnexpected, 0},
        {"[ 1,,2,6 ]", kThreeNumsUnexpected, 0},
        {"[ DUP ]", kThreeNumsUnexpected, 0},
        {"1 2 [ 0,0,6 1e,2,6 ]", kThreeNumsUnexpected, 2},
        {"[ 0x1,2,6 ]", kThreeNumsUnexpected, 0},
    };
    // program counts the instructions compiled before the throw. A literal still in progress adds
    // none, so only the numbers before the bracket count.
    for (const ROW& row : rows) {
        CODE code;
        try {
            code.compile(row.text);
            ADD_FAILURE() << "compiled: " << row.text;
        } catch (const error& e) {
            EXPECT_EQ(e.error_kind, row.kind) << "text: " << row.text;
        }
        EXPECT_EQ(code.program.size(), row.program) << "text: " << row.text;
    }
}

TEST(Compiler, UnfinishedLiteralIsDiscardedAndTheNextCompileStartsFresh) {
    CODE code;
    code.compile("1 [ 0,0,6");
    EXPECT_EQ(code.program.size(), 1u);
    EXPECT_EQ(code.literals.size(), 1u);
    // Only the 1 from the first text survives as an instruction and a literal. The next compile
    // starts outside any literal, so 2 + adds to it and the run leaves 3.
    code.compile("2 +");
    EXPECT_EQ(code.program.size(), 3u);
    FMACHINE m(&code);
    m.load_variables();
    m.run();
    EXPECT_EQ(test_support::describe_stack(m), "number 3");
}

TEST(Compiler, CompilingTwiceAppends) {
    CODE code;
    code.compile("1 DUP");
    code.compile("1 DUP");
    // A second compile appends to the program. clear then empties program, literals and var_init
    // but leaves the dictionary with the 47 builtins.
    EXPECT_EQ(code.program.size(), 4u);
    code.clear();
    EXPECT_TRUE(code.program.empty());
    EXPECT_TRUE(code.literals.empty());
    EXPECT_TRUE(code.var_init.empty());
    EXPECT_EQ(code.dictionary.size(), 47u);
}

TEST(Compiler, DictionaryHoldsTheBuiltins) {
    CODE code;
    EXPECT_EQ(code.dictionary.size(), 47u);
    EXPECT_EQ(builtin_words().size(), 47u);
    for (const BUILTIN& word : builtin_words()) {
        auto it = code.dictionary.find(word.name);
        ASSERT_NE(it, code.dictionary.end()) << word.name;
        EXPECT_EQ(it->second.handler, word.handler) << word.name;
        EXPECT_EQ(it->second.param, word.param) << word.name;
    }
    EXPECT_EQ(code.dictionary.at("PTSPEC").param, 5);
    EXPECT_EQ(code.dictionary.at("PTA").handler, code.dictionary.at("PTSPEC").handler);
    // Some builtins share one handler and differ only by param: PTA and PTSPEC share one, and so
    // do GCP and )INFL.
    EXPECT_EQ(code.dictionary.at("GCP").handler, code.dictionary.at(")INFL").handler);
}

TEST(Compiler, RedefiningAWordLeavesCompiledInstructions) {
    CODE code;
    code.compile("1 DUP");
    code.define("DUP", word_pi, 0);
    code.compile("DUP");
    // Instructions keep the handler resolved when they were compiled, so define affects only
    // tokens compiled after it.
    EXPECT_EQ(code.program[1].handler, word_dup);
    EXPECT_EQ(code.program[2].handler, word_pi);
}

TEST(Compiler, CopiesAreIndependent) {
    CODE code;
    code.declare_points(1);
    code.compile("[ 0,0,6 1,0,2 ] 2.5 X=");
    CODE copy(code);
    EXPECT_EQ(copy.program.size(), code.program.size());
    EXPECT_NE(path_of(copy.literals[0]).items, path_of(code.literals[0]).items);
    EXPECT_EQ(describe_path(path_of(copy.literals[0])), "2 [M 0,0; L 1,0; M 0,0]");
    code.clear();
    // The copy holds its own literal paths and dictionary, so clearing code afterwards leaves copy
    // runnable. Assignment carries var_init over, here P0 and X.
    EXPECT_EQ(copy.dictionary.count("X"), 1u);
    FMACHINE m(&copy);
    m.load_variables();
    m.run();
    EXPECT_EQ(test_support::describe_stack(m), "path 2 [M 0,0; L 1,0; M 0,0]");
    CODE assigned;
    assigned = copy;
    EXPECT_EQ(assigned.var_init.size(), 2u);
}

}  // namespace
