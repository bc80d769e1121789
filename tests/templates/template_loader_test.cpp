/*
 * Checks how TemplateLoader turns a template file into its library by_name: the counts line
 * decides slots, points and declared variables, the definition program places slots at load time,
 * and the code lines are compiled. Each test writes the file through the Loader fixture, then
 * inspects by_name, lookup, list_names, loaded(), rejected(), errors and the collected report. A
 * refused block is counted by rejected() and reported. A language error is also recorded in
 * errors, and the partly built template stays in the library.
 */
#include "templates/template_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <list>
#include <string>
#include <vector>

#include "language/error.h"
#include "template_file.h"

namespace {

// Each test loads a file named template.set in the fixture's folder; report keeps every item the
// loader reports, so tests can check their count, file, line and text.
class Loader : public ScratchDir {
  protected:
    COLLECTING_REPORT report;

    TemplateLoader load(const std::string& text) {
        return TemplateLoader(write("template.set", text), report);
    }
    // The file's path as text, which begins each expected report line.
    std::string path() const { return (dir / "template.set").string(); }
};

// Declared means that both the reading word NAME and the assigning word NAME= are in the
// dictionary, each exactly once.
bool declares(const FORTH::CODE& code, const std::string& name) {
    return code.dictionary.count(name) == 1 && code.dictionary.count(name + "=") == 1;
}

TEST_F(Loader, CountsGiveSlotsPointsAndDeclaredVariables) {
    // Counts 5 2 give five slots, two of them points: P0 and P1, plus S0 to S2. That makes five
    // initial values, and P0 MOVETO compiles to two instructions. A lone 4 and 4 0 both mean four
    // points and no S variable.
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
    // Counts 4 3 give four slots; the definitions rewrite slots 1 to 3 at load time, while slot 0,
    // named by no PIVOT, keeps the kind PTA.
    TemplateLoader lib = load(
        "TEMPLATE Unit\n"
        "4 3\n"
        "PTR 0 0 P1 1 PIVOT\n"
        "; the corner follows the heading\n"
        "PTD 0 1 P2 2 PIVOT\n"
        "0.25 3 SPECIAL\n"
        "\n"
        "P0 MOVETO P1 LINETO\n");
    // The streamed text is built only on failure, that is when items is not empty, so items[0]
    // exists whenever it is read.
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
    // Counts 3 1 make P0 a point and P1 and P2 the number 0. So slot 0 ends at (3, 4), and slot 1
    // at (5, 7) from P1 5 + and P2 7 +. The second template names S0 in its definitions and fails
    // there as an undefined word.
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
    // Both blocks are named Arrow; the second replaces the first. It has counts 3 1, and its code
    // P0 MOVETO S0 S1 P LINETO compiles to six instructions.
    TemplateLoader lib =
        load("TEMPLATE Arrow\n2\n\nP0 MOVETO\n\nTEMPLATE Arrow\n3 1\n\nP0 MOVETO S0 S1 P LINETO\n");
    ASSERT_EQ(lib.by_name.size(), 1u);
    first = &lib.lookup("Arrow");
    EXPECT_EQ(first->point_count, 1);
    EXPECT_EQ(first->slots.size(), 3u);
    EXPECT_EQ(first->code.program.size(), 6u);
}

TEST_F(Loader, ListsNamesInByteOrder) {
    // Names are sorted by their bytes: capital B before every lowercase name, a before a b before
    // b, and the name starting with byte 0xE9 last. list_names appends them behind kept and
    // returns true.
    TemplateLoader lib = load(
        "TEMPLATE b\n1\n\nP0 MOVETO\n\nTEMPLATE B\n1\n\nP0 MOVETO\n\n"
        "TEMPLATE a b\n1\n\nP0 MOVETO\n\nTEMPLATE a\n1\n\nP0 MOVETO\n\n"
        "TEMPLATE \xe9t\xe9\n1\n\nP0 MOVETO\n");
    std::list<std::string> names{"kept"};
    EXPECT_TRUE(lib.list_names(names));
    EXPECT_EQ(names, (std::list<std::string>{"kept", "B", "a", "a b", "b", "\xe9t\xe9"}));
}

TEST_F(Loader, LookupAddsAnEmptyTemplateThatStaysPut) {
    // An unknown name is added as an empty template that still knows the built-in words. After a
    // hundred more additions, earlier references must still reach the same objects, and the added
    // name is listed.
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
    // The UTF-8 byte-order mark before the header must be skipped.
    TemplateLoader lib = load("\xef\xbb\xbfTEMPLATE Arrow\n2\n\nP0 MOVETO\n");
    EXPECT_EQ(lib.by_name.count("Arrow"), 1u);
}

TEST_F(Loader, EmptyLibraryListsNothing) {
    TemplateLoader lib = load("; no templates here\n");
    std::vector<std::string> names{"kept"};
    EXPECT_FALSE(lib.list_names(names));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

// A file that holds no template says so, instead of leaving the author with
// an empty list of forms; one that is no text is not read at all.
TEST_F(Loader, FileWithoutTemplatesIsReported) {
    // Each case gives one report item with the path and no line number. Text without a complete
    // block keeps loaded() true. A zero byte refuses the whole file, even a good block before it,
    // and makes loaded() false.
    struct CASE {
        const char* label;
        std::string bytes;
        const char* says;
        bool loaded;
    };
    const CASE cases[] = {
        {"empty", "", "the file is empty: no template found", true},
        {"blank", " \r\n\t\n\n", "the file is empty: no template found", true},
        {"byte-order mark alone", "\xef\xbb\xbf", "the file is empty: no template found", true},
        {"comments and notes", "; no templates here\nnotes\n",
         "no template found (a template begins with a line \"TEMPLATE name\")", true},
        {"header cut off", "TEMPLATE Arrow\n2\n",
         "no template found (a template begins with a line \"TEMPLATE name\")", true},
        {"picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "not a text file (line 3 holds a zero byte): no template read", false},
        {"zero byte after a good block", std::string("TEMPLATE A\n1\n\nP0\n\n\0", 19),
         "not a text file (line 6 holds a zero byte): no template read", false},
    };
    for (const CASE& c : cases) {
        report.items.clear();
        TemplateLoader lib = load(c.bytes);
        EXPECT_TRUE(lib.by_name.empty()) << c.label;
        EXPECT_EQ(lib.loaded(), c.loaded) << c.label;
        ASSERT_EQ(report.items.size(), 1u) << c.label;
        EXPECT_EQ(report.items[0].format(), path() + ": " + c.says) << c.label;
    }
}

TEST_F(Loader, UnreadableFileIsReportedWithItsReasonAndLeavesTheLibraryEmpty) {
    // A pipe no one writes to: opening it for reading would block, which the five-second check
    // below would catch.
    ASSERT_EQ(::mkfifo((dir / "pipe.set").c_str(), 0600), 0);
    struct CASE {
        std::string file;
        const char* reason;
    };
    const CASE cases[] = {
        {(dir / "missing.set").string(), "No such file or directory"},
        {dir.string(), "is a folder, not a regular file"},
        // Nobody writes to the pipe: reading it would wait for good.
        {(dir / "pipe.set").string(), "is a named pipe, not a regular file"},
    };
    for (const CASE& c : cases) {
        report.items.clear();
        const auto start = std::chrono::steady_clock::now();
        TemplateLoader lib(c.file, report);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.file;
        EXPECT_FALSE(lib.loaded()) << c.file;
        EXPECT_TRUE(lib.by_name.empty()) << c.file;
        ASSERT_EQ(report.items.size(), 1u) << c.file;
        EXPECT_EQ(report.items[0].text, std::string("Error loading template file: ") + c.reason);
        EXPECT_EQ(report.items[0].file, c.file);
        EXPECT_EQ(report.items[0].line, 0);
    }
}

TEST_F(Loader, TemplateLineWithoutANameIsRefused) {
    TemplateLoader lib = load(
        "TEMPLATE\n1\n\nP0 MOVETO\n\n"
        "TEMPLATE Kept\n1\n\nP0 MOVETO\n\n"
        "TEMPLATE   \t\n2\n\nP0 MOVETO\n");
    std::vector<std::string> names;
    lib.list_names(names);
    EXPECT_EQ(names, std::vector<std::string>{"Kept"});
    EXPECT_EQ(lib.rejected(), 2);
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].format(),
              path() + ":1: TEMPLATE line without a name; template skipped");
    EXPECT_EQ(report.items[1].line, 11);
}

// The whole file is bounded: its templates and their slots together.  The
// template that goes beyond a limit is reported and reading stops there.
TEST_F(Loader, TemplatesAndSlotsBeyondTheFilesLimitsAreNotRead) {
    auto repeat = [](const std::string& block, long long n) {
        std::string text;
        for (long long i = 0; i < n; ++i) text += block;
        return text;
    };
    // After loads only if reading goes on past the refused block.
    const std::string after = "TEMPLATE After\n0\n\nX\n";
    const std::string wide = "TEMPLATE Wide\n" + std::to_string(FORTH::kMaxSlots) + "\n\nP0\n\n";
    // The number of Wide blocks that fit the file's slot limit. The expected totals need
    // kMaxTemplateSlots to be a multiple of FORTH::kMaxSlots, so wide_fit blocks fill the limit
    // exactly.
    const long long wide_fit = kMaxTemplateSlots / FORTH::kMaxSlots;
    struct CASE {
        const char* label;
        std::string text;
        int line;          // of the refused template's header
        std::string says;  // the whole report
    };
    const CASE cases[] = {
        {"templates", repeat("TEMPLATE T\n0\n\nX\n\n", kMaxTemplates + 1) + after,
         kMaxTemplates * 5 + 1,
         "template \"T\": the file holds more than " + std::to_string(kMaxTemplates) +
             " templates, the most one template file may have; this one and the rest of the "
             "file are not read"},
        {"slots", "TEMPLATE Small\n2\n\nP0\n\n" + repeat(wide, wide_fit) + after,
         6 + static_cast<int>(wide_fit - 1) * 5,
         "template \"Wide\": its " + std::to_string(FORTH::kMaxSlots) +
             " slots bring the templates to " + std::to_string(kMaxTemplateSlots + 2) +
             " slots together, more than the " + std::to_string(kMaxTemplateSlots) +
             " one template file may have; this one and the rest of the file are not read"},
    };
    for (const CASE& c : cases) {
        report.items.clear();
        TemplateLoader lib = load(c.text);
        EXPECT_EQ(lib.by_name.count("After"), 0u) << c.label;
        EXPECT_EQ(lib.rejected(), 1) << c.label;
        ASSERT_EQ(report.items.size(), 1u) << c.label;
        EXPECT_EQ(report.items[0].line, c.line) << c.label;
        EXPECT_EQ(report.items[0].text, c.says) << c.label;
    }
    // Up to the limits everything is read: here exactly kMaxTemplateSlots.
    report.items.clear();
    // Without Small, the same blocks reach the limit exactly and nothing is reported.
    TemplateLoader full = load(repeat(wide, wide_fit) + after);
    EXPECT_TRUE(report.items.empty());
    EXPECT_EQ(full.by_name.count("After"), 1u);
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
    // Code errors keep what compiled before them: 1 instruction for P0, 2 for P0 DUP. An error in
    // the definitions leaves no program, and slots equals the count n.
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
        EXPECT_EQ(e.message.text(), c.message) << c.label;

        ASSERT_EQ(report.items.size(), 1u) << c.label;
        EXPECT_EQ(report.items[0].file, path()) << c.label;
        EXPECT_EQ(report.items[0].line, 6) << c.label;
        EXPECT_NE(report.items[0].text.find("\"Bad\""), std::string::npos) << c.label;
        EXPECT_NE(report.items[0].text.find(c.message), std::string::npos) << c.label;

        // The loader goes on after a language error: Good, Bad and After are all there, and After
        // has its two instructions.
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
    // The second T, counts 3 2, fails on NOPE after its PTR line has set slot 1. Its point count,
    // that slot and S0 stay, and the program is empty rather than the first T's.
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
        {"3 5", "bad slot counts 3 5 ("},
        {"-1", "bad slot counts -1 ("},
        {"2 -1", "bad slot counts 2 -1 ("},
        {"5000", "bad slot counts 5000 ("},
        {"5000 0", "bad slot counts 5000 0 ("},
        {"+5000 x", "bad slot counts +5000 ("},
        // As written, not as far as reading saturates it.
        {"99999999999", "bad slot counts 99999999999 ("},
        {"99999999999999999999 1", "bad slot counts 99999999999999999999 1 ("},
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
    // Counts 1 2 ask for more points than slots, so the second A is refused and the first stays.
    TemplateLoader lib = load("TEMPLATE A\n2\n\nP0 MOVETO\n\nTEMPLATE A\n1 2\n\nP0 MOVETO\n");
    EXPECT_EQ(lib.by_name.at("A").slots.size(), 2u);
    EXPECT_EQ(report.items.size(), 1u);
}

}  // namespace
