/*
 * Checks read_template_blocks, which splits file text into blocks holding a name, counts n and p,
 * definition text and code text. It also checks read_counts, which takes the numbers from one
 * count line. Definition and code lines come out trimmed, each followed by one space, with comment
 * lines left out. The section table fixes where a header, a count line, END or a blank line starts
 * or ends each section, and which cut-off blocks are dropped. A taker callback can stop reading
 * after any block.
 */
#include "templates/template_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct Expected {
    std::string name;
    long long n, p;
    std::string definition, code;
};

struct ReaderCase {
    const char* label;
    std::string file;
    std::vector<Expected> blocks;
};

// Both describe overloads print [name|n p|definition|code] the same way, so a whole list is
// compared at once and a failure shows both lists.
std::string describe(const std::vector<TEMPLATE_BLOCK>& blocks) {
    std::string out;
    for (const TEMPLATE_BLOCK& b : blocks) {
        out += "[" + b.name + "|" + std::to_string(b.n) + " " + std::to_string(b.p) + "|" +
               b.definition + "|" + b.code + "]";
    }
    return out;
}

std::string describe(const std::vector<Expected>& blocks) {
    std::string out;
    for (const Expected& b : blocks) {
        out += "[" + b.name + "|" + std::to_string(b.n) + " " + std::to_string(b.p) + "|" +
               b.definition + "|" + b.code + "]";
    }
    return out;
}

// A header is TEMPLATE followed by a space or the line end. The count line is the first later line
// holding a digit. Then up to n definition lines are read until a blank line, and surplus lines
// before that blank are skipped. Code lines then run until the next blank line or the end of the
// file. END after the header, among surplus lines or between blocks ends all reading.
const ReaderCase kReaderCases[] = {
    {"last code line ends the file",
     "TEMPLATE A\n1\nX\n\nP0 MOVETO",
     {{"A", 1, 1, "X ", "P0 MOVETO "}}},
    {"name keeps inner spaces",
     "TEMPLATE   Big arrow  \n2\n\nC\n",
     {{"Big arrow", 2, 2, "", "C "}}},
    {"header alone names the empty template", "TEMPLATE\n1\n\nC\n", {{"", 1, 1, "", "C "}}},
    {"tab does not end the first word", "TEMPLATE\tArrow\n1\n\nC\n", {}},
    {"TEMPLATEX is not a header", "TEMPLATEX A\n1\n\nC\n", {}},
    {"counts 5 2", "TEMPLATE A\n5 2\n\nC\n", {{"A", 5, 2, "", "C "}}},
    {"count 4 means four points", "TEMPLATE A\n4\n\nC\n", {{"A", 4, 4, "", "C "}}},
    {"count 4 0 means four points", "TEMPLATE A\n4 0\n\nC\n", {{"A", 4, 4, "", "C "}}},
    {"count without a leading number", "TEMPLATE A\nn=3\n\nC\n", {{"A", 0, 0, "", "C "}}},
    {"text before the counts is skipped",
     "TEMPLATE A\nsome words\n2\nX\n\nC\n",
     {{"A", 2, 2, "X ", "C "}}},
    {"comment not counted, surplus ignored",
     "TEMPLATE A\n2\nA\n; note\nB\nC\n\nCODE\n",
     {{"A", 2, 2, "A B ", "CODE "}}},
    {"END inside the definitions is text",
     "TEMPLATE A\n2\nA\nEND\n\nC\n",
     {{"A", 2, 2, "A END ", "C "}}},
    {"surplus END line stops reading", "TEMPLATE A\n1\nA\nEND ME\n\nC\n", {}},
    {"END among code lines is code", "TEMPLATE A\n0\n\nX\nEND\nY\n", {{"A", 0, 0, "", "X END Y "}}},
    {"comment among code lines left out",
     "TEMPLATE A\n0\n\nX\n; a comment\nY\n",
     {{"A", 0, 0, "", "X Y "}}},
    {"blank line ends the code",
     "TEMPLATE A\n0\n\nX\n\nY\nTEMPLATE B\n0\n\nZ\n",
     {{"A", 0, 0, "", "X "}, {"B", 0, 0, "", "Z "}}},
    {"END between blocks stops reading",
     "TEMPLATE A\n0\n\nX\n\nEND\nTEMPLATE B\n0\n\nZ\n",
     {{"A", 0, 0, "", "X "}}},
    {"END after the header stops reading", "TEMPLATE A\nEND\n2\n\nX\n", {}},
    {"END with a digit after the header is the count line",
     "TEMPLATE A\nEND 3\nX\n\nC\n",
     {{"A", 0, 0, "", "C "}}},
    {"header with a digit after the header is the count line",
     "TEMPLATE A\nTEMPLATE 3\n\nC\n",
     {{"A", 0, 0, "", "C "}}},
    {"header without digit after the header is ignored",
     "TEMPLATE A\nTEMPLATE B\n1\n\nC\n",
     {{"A", 1, 1, "", "C "}}},
    {"header among definitions is text",
     "TEMPLATE A\n2\nTEMPLATE B\n\nC\n",
     {{"A", 2, 2, "TEMPLATE B ", "C "}}},
    {"header after the definitions is ignored",
     "TEMPLATE A\n1\nX\nTEMPLATE B\n\nC\n",
     {{"A", 1, 1, "X ", "C "}}},
    {"header among code lines is code",
     "TEMPLATE A\n0\n\nX\nTEMPLATE B\n1\n",
     {{"A", 0, 0, "", "X TEMPLATE B 1 "}}},
    {"too few definition lines", "TEMPLATE A\n3\nX\n\nC\n", {{"A", 3, 3, "X ", "C "}}},
    {"file ends in the definitions: dropped", "TEMPLATE A\n2\nX\n", {}},
    {"file ends in an empty code section: kept", "TEMPLATE A\n2\nX\n\n", {{"A", 2, 2, "X ", ""}}},
    {"file ends after the header: dropped", "TEMPLATE A\n", {}},
    {"text between blocks ignored",
     "notes\n42 things\nTEMPLATE A\n0\n\nC\n\nmore notes 7\n",
     {{"A", 0, 0, "", "C "}}},
    {"CR LF and surrounding blanks trimmed",
     "  TEMPLATE Arrow \r\n\t2 1\r\n PTR 0 0 P1 1 PIVOT\r\n\r\n P0 MOVETO \r\n",
     {{"Arrow", 2, 1, "PTR 0 0 P1 1 PIVOT ", "P0 MOVETO "}}},
    {"blank line of white space only", "TEMPLATE A\n1\nX\n \t\nC\n", {{"A", 1, 1, "X ", "C "}}},
    {"two blocks of one name both read",
     "TEMPLATE A\n1\n\nX\n\nTEMPLATE A\n2\n\nY\n",
     {{"A", 1, 1, "", "X "}, {"A", 2, 2, "", "Y "}}},
    {"negative counts kept as read", "TEMPLATE A\n-3\nX\n\nC\n", {{"A", -3, -3, "", "C "}}},
    {"empty file", "", {}},
};

TEST(TemplateReader, FollowsTheSectionTable) {
    for (const ReaderCase& c : kReaderCases) {
        std::vector<TEMPLATE_BLOCK> got = read_template_blocks(c.file);
        EXPECT_EQ(describe(got), describe(c.blocks)) << c.label << "\nfile: " << c.file;
    }
}

TEST(TemplateReader, RecordsHeaderAndCountLines) {
    auto blocks = read_template_blocks("; intro\n\nTEMPLATE A\n; about A\n\n3 1\nX\n\nC\n");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].header_line, 3);
    EXPECT_EQ(blocks[0].count_line, 6);
}

struct CountCase {
    const char* line;
    long long n, p;
    const char* written;  // the numbers as the line holds them
};

// n is the first number and p the second; a missing or zero p means p = n. Reading stops at the
// first thing that is not a signed number. written keeps the numbers as the line holds them, signs
// and leading zeros included, and an n too big saturates at INT_MAX. The -99 and stale starting
// values show that each output is set even when no number is found.
TEST(TemplateReader, ReadsCounts) {
    const CountCase cases[] = {
        {"5 2", 5, 2, "5 2"},
        {"3", 3, 3, "3"},
        {"3 0", 3, 3, "3 0"},
        {"n=3", 0, 0, ""},
        {"  +4  -1", 4, -1, "+4 -1"},
        {"-2", -2, -2, "-2"},
        {"7x9", 7, 7, "7"},
        {"2,1", 2, 2, "2"},
        {"5 2 9", 5, 2, "5 2"},
        {"+ 5", 0, 0, ""},
        {"4\t1", 4, 1, "4 1"},
        {"06 02", 6, 2, "06 02"},
        {"99999999999999999999999 1", INT_MAX, 1, "99999999999999999999999 1"},
    };
    for (const CountCase& c : cases) {
        long long n = -99, p = -99;
        std::string written = "stale";
        read_counts(c.line, n, p, &written);
        EXPECT_EQ(n, c.n) << c.line;
        EXPECT_EQ(p, c.p) << c.line;
        EXPECT_EQ(written, c.written) << c.line;
    }
}

// Returning false from the taker stops reading after that block, so C is never handed over.
TEST(TemplateReader, StopsWhenTheTakerSaysSo) {
    std::vector<std::string> taken;
    read_template_blocks("TEMPLATE A\n0\n\nX\n\nTEMPLATE B\n0\n\nY\n\nTEMPLATE C\n0\n\nZ\n",
                         [&taken](TEMPLATE_BLOCK& block) {
                             taken.push_back(block.name);
                             return block.name != "B";
                         });
    EXPECT_EQ(taken, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
