#include "templates/template_loader.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "language/error.h"
#include "template_file.h"

namespace {

class Loader : public ScratchDir {
  protected:
    COLLECTING_REPORT report;

    TemplateLoader load(const std::string& text) {
        return TemplateLoader(write("template.set", text), report);
    }
    std::string path() const { return (dir / "template.set").string(); }
};

bool declares(const FORTH::CODE& code, const std::string& name) {
    return code.dictionary.count(name) == 1 && code.dictionary.count(name + "=") == 1;
}

TEST_F(Loader, CountsGiveSlotsPointsAndDeclaredVariables) {
    TemplateLoader lib = load(
        "TEMPLATE Two points three scalars\n5 2\n\nP0 MOVETO\n\n"
        "TEMPLATE Four\n4\n\nP3 MOVETO\n\n"
        "TEMPLATE Four zero\n4 0\n\nP3 MOVETO\n");
    EXPECT_TRUE(report.items.empty());
    EXPECT_TRUE(lib.loaded());

    const FSHAPE_TPL& mixed = lib.by_name.at("Two points three scalars");
    EXPECT_EQ(mixed.point_count, 2);
    EXPECT_EQ(mixed.slots.size(), 5u);
    for (const char* name : {"P0", "P1", "S0", "S1", "S2"}) EXPECT_TRUE(declares(mixed.code, name));
    EXPECT_FALSE(declares(mixed.code, "P2"));
    EXPECT_FALSE(declares(mixed.code, "S3"));
    EXPECT_EQ(mixed.code.var_init.size(), 5u);
    EXPECT_EQ(mixed.code.program.size(), 2u);

    for (const char* name : {"Four", "Four zero"}) {
        const FSHAPE_TPL& t = lib.by_name.at(name);
        EXPECT_EQ(t.point_count, 4) << name;
        EXPECT_EQ(t.slots.size(), 4u) << name;
        EXPECT_FALSE(declares(t.code, "S0")) << name;
    }
}

TEST_F(Loader, DefinitionProgramLinksAndPlacesPrototypeSlots) {
    TemplateLoader lib = load(
        "TEMPLATE Unit\n"
        "4 3\n"
        "PTR 0 0 P1 1 PIVOT\n"
        "; the corner follows the heading\n"
        "PTD 0 1 P2 2 PIVOT\n"
        "0.25 3 SPECIAL\n"
        "\n"
        "P0 MOVETO P1 LINETO\n");
    ASSERT_TRUE(report.items.empty()) << report.items[0].format();
    const FSHAPE_TPL& t = lib.by_name.at("Unit");
    ASSERT_EQ(t.slots.size(), 4u);
    EXPECT_EQ(t.slots[0].kind, PTA);
    EXPECT_EQ(t.slots[1].kind, PTR);
    EXPECT_EQ(t.slots[1].from, 0);
    EXPECT_EQ(t.slots[2].kind, PTD);
    EXPECT_EQ(t.slots[2].from, 0);
    EXPECT_EQ(t.slots[2].to, 1);
    EXPECT_EQ(t.slots[3].kind, PTSPEC);
    EXPECT_EQ(t.slots[3].u, 0.25);
}

// In the definition program every slot is a P variable: the first P bound to
// their (zero) positions, the rest left at number 0; S names are not declared.
TEST_F(Loader, DefinitionProgramSeesPointsAndNumbers) {
    TemplateLoader lib = load(
        "TEMPLATE T\n3 1\n"
        "PTA 0 0 P0 3 4 P + 0 PIVOT\n"
        "PTA 0 0 P1 5 + P2 7 + P 1 PIVOT\n"
        "\nP0 MOVETO\n\n"
        "TEMPLATE Uses S0\n3 1\nS0\n\nP0 MOVETO\n");
    const FSHAPE_TPL& t = lib.by_name.at("T");
    EXPECT_EQ(t.slots[0].u, 3);
    EXPECT_EQ(t.slots[0].v, 4);
    EXPECT_EQ(t.slots[1].u, 5);
    EXPECT_EQ(t.slots[1].v, 7);
    ASSERT_EQ(lib.errors.size(), 1u);
    EXPECT_EQ(lib.errors.front().name, "Uses S0");
    EXPECT_EQ(lib.errors.front().kind, kUndefinedFunction);
}

TEST_F(Loader, LaterBlockOfTheSameNameWins) {
    const FSHAPE_TPL* first = nullptr;
    TemplateLoader lib =
        load("TEMPLATE Arrow\n2\n\nP0 MOVETO\n\nTEMPLATE Arrow\n3 1\n\nP0 MOVETO S0 S1 P LINETO\n");
    ASSERT_EQ(lib.by_name.size(), 1u);
    first = &lib.lookup("Arrow");
    EXPECT_EQ(first->point_count, 1);
    EXPECT_EQ(first->slots.size(), 3u);
    EXPECT_EQ(first->code.program.size(), 6u);
}

TEST_F(Loader, ListsNamesInByteOrder) {
    TemplateLoader lib = load(
        "TEMPLATE b\n1\n\nP0 MOVETO\n\nTEMPLATE B\n1\n\nP0 MOVETO\n\n"
        "TEMPLATE a b\n1\n\nP0 MOVETO\n\nTEMPLATE a\n1\n\nP0 MOVETO\n\n"
        "TEMPLATE \xe9t\xe9\n1\n\nP0 MOVETO\n");
    std::list<std::string> names{"kept"};
    EXPECT_TRUE(lib.list_names(names));
    EXPECT_EQ(names, (std::list<std::string>{"kept", "B", "a", "a b", "b", "\xe9t\xe9"}));
}

TEST_F(Loader, LookupAddsAnEmptyTemplateThatStaysPut) {
    TemplateLoader lib = load("TEMPLATE Arrow\n2\n\nP0 MOVETO\n");
    const FSHAPE_TPL* arrow = &lib.lookup("Arrow");
    FSHAPE_TPL& missing = lib.lookup("missing");
    EXPECT_EQ(missing.point_count, 0);
    EXPECT_TRUE(missing.slots.empty());
    EXPECT_TRUE(missing.code.program.empty());
    EXPECT_EQ(missing.code.dictionary.count("MOVETO"), 1u);  // knows the built-in words
    for (int i = 0; i < 100; ++i) lib.lookup("filler " + std::to_string(i));
    EXPECT_EQ(&lib.lookup("Arrow"), arrow);
    EXPECT_EQ(&lib.lookup("missing"), &missing);
    std::vector<std::string> names;
    lib.list_names(names);
    EXPECT_NE(std::find(names.begin(), names.end(), "missing"), names.end());
}

TEST_F(Loader, SkipsAByteOrderMark) {
    TemplateLoader lib = load("\xef\xbb\xbfTEMPLATE Arrow\n2\n\nP0 MOVETO\n");
    EXPECT_EQ(lib.by_name.count("Arrow"), 1u);
}

TEST_F(Loader, EmptyLibraryListsNothing) {
    TemplateLoader lib = load("; no templates here\n");
    std::vector<std::string> names{"kept"};
    EXPECT_FALSE(lib.list_names(names));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_TRUE(report.items.empty());
}

TEST_F(Loader, UnreadableFileIsReportedAndLeavesTheLibraryEmpty) {
    for (std::string file : {(dir / "missing.set").string(), dir.string()}) {
        report.items.clear();
        TemplateLoader lib(file, report);
        EXPECT_FALSE(lib.loaded()) << file;
        EXPECT_TRUE(lib.by_name.empty()) << file;
        ASSERT_EQ(report.items.size(), 1u) << file;
        EXPECT_EQ(report.items[0].text, "Error loading template file");
        EXPECT_EQ(report.items[0].file, file);
        EXPECT_EQ(report.items[0].line, 0);
    }
}

struct LanguageErrorCase {
    const char* label;
    const char* block;  // starts on line 3 of the file
    int kind;
    const char* message;
    size_t slots;
    size_t program;  // instructions compiled before the error
};

// Each block is preceded by a good template; the failing one stays in the
// library with what was built before the error and the loader goes on.
TEST_F(Loader, LanguageErrorsNameTemplateLineAndKind) {
    const LanguageErrorCase cases[] = {
        {"path literal opened twice", "TEMPLATE Bad\n1\n\nP0 [ [ 1,1,6 ]\n", 5,
         "Path begin unexpected", 1, 1},
        {"path literal closed mid-curve", "TEMPLATE Bad\n1\n\nP0 DUP [ 0,0,6 1,1,4 ]\n", 6,
         "Path end unexpected", 1, 2},
        {"bad literal point", "TEMPLATE Bad\n1\n\n[ 1;2;6 ]\n", 7, "Three nums unexpected", 1, 0},
        {"undefined word in the definitions", "TEMPLATE Bad\n2\nPTR 0 0 P1 1 PIVOT NOPE\n\nP0\n", 2,
         "Undefined function called: NOPE", 2, 0},
        {"underflow in the definitions", "TEMPLATE Bad\n1\nPIVOT\n\nP0\n", 0, "Stack underflow", 1,
         0},
        {"literal error in the definitions", "TEMPLATE Bad\n1\n]\n\nP0\n", 6, "Path end unexpected",
         1, 0},
    };
    for (const LanguageErrorCase& c : cases) {
        report.items.clear();
        TemplateLoader lib = load(std::string("TEMPLATE Good\n1\n\nP0 MOVETO\n\n") + c.block +
                                  "\nTEMPLATE After\n1\n\nP0 MOVETO\n");
        ASSERT_EQ(lib.errors.size(), 1u) << c.label;
        const TEMPLATE_ERROR& e = lib.errors.front();
        EXPECT_EQ(e.name, "Bad") << c.label;
        EXPECT_EQ(e.line, 6) << c.label;
        EXPECT_EQ(e.kind, c.kind) << c.label;
        EXPECT_EQ(e.message, c.message) << c.label;

        ASSERT_EQ(report.items.size(), 1u) << c.label;
        EXPECT_EQ(report.items[0].file, path()) << c.label;
        EXPECT_EQ(report.items[0].line, 6) << c.label;
        EXPECT_NE(report.items[0].text.find("\"Bad\""), std::string::npos) << c.label;
        EXPECT_NE(report.items[0].text.find(c.message), std::string::npos) << c.label;

        EXPECT_EQ(lib.by_name.size(), 3u) << c.label;
        const FSHAPE_TPL& bad = lib.by_name.at("Bad");
        EXPECT_EQ(bad.slots.size(), c.slots) << c.label;
        EXPECT_EQ(bad.code.program.size(), c.program) << c.label;
        EXPECT_EQ(lib.by_name.at("After").code.program.size(), 2u) << c.label;
    }
}

// A failing definition program keeps the slots it wrote but no code, not even
// the code of an earlier block of the same name (which was compiled for other slots).
TEST_F(Loader, FailedDefinitionsDropEarlierCode) {
    TemplateLoader lib = load(
        "TEMPLATE T\n1\n\nP0 MOVETO\n\nTEMPLATE T\n3 2\nPTR 0 0 P1 1 PIVOT NOPE\n\nP0 MOVETO\n");
    const FSHAPE_TPL& t = lib.by_name.at("T");
    EXPECT_EQ(t.point_count, 2);
    EXPECT_EQ(t.slots[1].kind, PTR);
    EXPECT_TRUE(t.code.program.empty());
    EXPECT_TRUE(declares(t.code, "S0"));
}

struct BadCountCase {
    const char* counts;
    const char* expected;  // in the report text
};

TEST_F(Loader, CountsOutsideTheirRangeRejectTheBlock) {
    const BadCountCase cases[] = {
        {"3 5", "3 5"},
        {"-1", "-1 -1"},
        {"2 -1", "2 -1"},
        {"5000", "5000 5000"},
        {"99999999999999999999", "1000000000000"},
    };
    for (const BadCountCase& c : cases) {
        report.items.clear();
        TemplateLoader lib =
            load(std::string("TEMPLATE Kept\n1\n\nP0 MOVETO\n\nTEMPLATE Bad\n; n p\n") + c.counts +
                 "\n\nP0 MOVETO\n");
        EXPECT_EQ(lib.by_name.count("Bad"), 0u) << c.counts;
        EXPECT_EQ(lib.by_name.count("Kept"), 1u) << c.counts;
        EXPECT_EQ(lib.rejected(), 1) << c.counts;
        EXPECT_TRUE(lib.errors.empty()) << c.counts;
        ASSERT_EQ(report.items.size(), 1u) << c.counts;
        EXPECT_EQ(report.items[0].file, path());
        EXPECT_EQ(report.items[0].line, 8) << c.counts;
        EXPECT_NE(report.items[0].text.find(c.expected), std::string::npos)
            << c.counts << ": " << report.items[0].text;
    }
}

TEST_F(Loader, RejectedRedefinitionKeepsTheEarlierTemplate) {
    TemplateLoader lib = load("TEMPLATE A\n2\n\nP0 MOVETO\n\nTEMPLATE A\n1 2\n\nP0 MOVETO\n");
    EXPECT_EQ(lib.by_name.at("A").slots.size(), 2u);
    EXPECT_EQ(report.items.size(), 1u);
}

}  // namespace
