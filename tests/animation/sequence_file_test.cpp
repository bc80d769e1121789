/*
 * Checks reading and writing of sequence files. A file holds TEMPLATE lines naming each shape's
 * template, keyframe lines of shape, frame, colour, width, alpha and slot coordinates, and a
 * closing empty line. The SequenceFile fixture builds a SEQUENCE_DOCUMENT from a template file of
 * three templates and loads each text through in.kfs. read_sequence and write_sequence report into
 * the shared COLLECTING_REPORT with file and line. The tests cover line ends, malformed lines,
 * size refusals, unreadable and unwritable files, saves that replace the target through a
 * temporary file beside it, and locale-free numbers, and they end with FIELD_READER,
 * read_key_fields and template_name_of on single lines.
 */
#include "animation/sequence_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/pose.h"
#include "animation/sequence_line.h"
#include "animation_fixture.h"
#include "base/file_fault.h"
#include "base/file_handle.h"

namespace {

namespace fs = std::filesystem;

// Arrow has two slots, Dot one, Empty none.
const char* const kTemplates =
    "TEMPLATE Arrow\n2\n\n\n"
    "TEMPLATE Dot\n1\n\n\n"
    "TEMPLATE Empty\n0\n\n\n";

class SequenceFile : public ::testing::Test {
  protected:
    TempDir dir;
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;

    void SetUp() override {
        write_file(dir.file("template.set"), kTemplates);
        write_file(dir.file("strlng.ini"), "");
        doc = fresh();
        // Guards the fixture: the templates must have loaded before any test relies on Arrow's two
        // slots.
        ASSERT_EQ(doc->templates.lookup("Arrow").slots.size(), 2u);
        // Clears whatever building the document reported, so each test starts with an empty
        // report.
        report.items.clear();
    }

    // A further document built from the same files, sharing this fixture's report.
    std::unique_ptr<SEQUENCE_DOCUMENT> fresh() {
        return std::make_unique<SEQUENCE_DOCUMENT>(report, dir.file("template.set"),
                                                   dir.file("strlng.ini"));
    }

    // Writes text as a sequence file and loads it into the document.
    bool load(const std::string& text) {
        write_file(dir.file("in.kfs"), text);
        return read_sequence(*doc, dir.file("in.kfs"), report);
    }

    // Gives the document a sequence of its own: an Arrow with two keyframes
    // and a shape of a template the file lacks.
    void give_a_sequence() {
        // Shape 0, an Arrow, gets keys at 0 and 9. Shape 1 gets a key at 4 under Gone, which
        // template.set lacks, so Gone is listed in missing_templates. Frame 0 poses Arrow's slot 1
        // at (30, 40).
        ASSERT_TRUE(
            load("TEMPLATE Arrow\n0 0 255 3 1 10 20 30 40\n0 9 255 3 1 1 2 3 4\n"
                 "TEMPLATE Gone\n1 4 7 0 1\n"));
        report.items.clear();
    }
    // Whether the document still holds what give_a_sequence gave it.
    void expect_the_given_sequence() const {
        EXPECT_EQ(doc->template_names(), (std::vector<std::string>{"Arrow", "Gone"}));
        EXPECT_EQ(doc->frames.size(), 3);
        EXPECT_EQ(doc->frames.last_frame, 9);
        EXPECT_EQ(doc->shape(0).get_point(1), PNT(30, 40));
        EXPECT_EQ(doc->missing_templates, std::vector<std::string>{"Gone"});
    }

    // The names in the test folder, sorted, to show that a save left no temporary file behind.
    std::vector<std::string> folder_listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// What write_sequence gives for one Arrow with keys at 0 and 20: CR LF line ends, every real
// number with six decimals, and one empty line at the end.
const char* const kArrowFile =
    "TEMPLATE Arrow\r\n"
    "0 0 255 3 1.000000 10.000000 20.000000 30.000000 40.000000\r\n"
    "0 20 255 3 1.000000 50.000000 20.000000 70.000000 40.000000\r\n"
    "\r\n";

TEST_F(SequenceFile, WritesTemplateLinesKeyframeLinesAndAnEmptyLine) {
    doc->add_shape("Arrow");
    doc->frames.add(0, 0, make_key(255, 3, 1.0, {{10, 20}, {30, 40}}));
    doc->frames.add(0, 20, make_key(255, 3, 1.0, {{50, 20}, {70, 40}}));
    ASSERT_TRUE(write_sequence(*doc, dir.file("out.kfs"), report));
    EXPECT_EQ(read_file(dir.file("out.kfs")), kArrowFile);
    EXPECT_TRUE(report.items.empty());
}

TEST_F(SequenceFile, LoadingPosesEveryShapeAtFrameZero) {
    ASSERT_TRUE(load(kArrowFile));
    ASSERT_EQ(doc->shape_count(), 1);
    EXPECT_EQ(doc->template_names(), std::vector<std::string>{"Arrow"});
    EXPECT_EQ(doc->frames.last_frame, 20);
    EXPECT_EQ(doc->frames.size(), 2);
    FSHAPE& s = doc->shape(0);
    // Loading poses each shape from its key at frame 0, so the shape shows frame 0's points while
    // frame 20's stay in the map.
    EXPECT_EQ(s.get_point(0), PNT(10, 20));
    EXPECT_EQ(s.get_point(1), PNT(30, 40));
    EXPECT_EQ(s.get_width(), 3);
    EXPECT_EQ(doc->frames.get(0, 20).points, (std::vector<PNT>{{50, 20}, {70, 40}}));
    EXPECT_TRUE(report.items.empty());
}

TEST_F(SequenceFile, OnlyShapesWithKeyframesAreWrittenAndRenumbered) {
    doc->add_shape("Dot");
    doc->add_shape("Arrow");
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1.0, {{1, 1}}));
    doc->frames.add(2, 2, make_key(2, 0, 1.0, {{2, 2}}));
    // Shapes 0 and 2 have keys and are written as shapes 0 and 1. Shape 1, an Arrow with no keys,
    // is dropped. All TEMPLATE lines come before the keyframe lines.
    EXPECT_EQ(sequence_text(*doc),
              "TEMPLATE Dot\r\nTEMPLATE Dot\r\n"
              "0 1 1 0 1.000000 1.000000 1.000000\r\n"
              "1 2 2 0 1.000000 2.000000 2.000000\r\n\r\n");
    ASSERT_TRUE(write_sequence(*doc, dir.file("s.kfs"), report));
    // Reading back into the same document replaces it with the two shapes that were written.
    ASSERT_TRUE(read_sequence(*doc, dir.file("s.kfs"), report));
    EXPECT_EQ(doc->shape_count(), 2);
    EXPECT_TRUE(doc->frames.contains(1, 2));
}

TEST_F(SequenceFile, ShapesWithoutKeyframesSaveAsOneEmptyLine) {
    doc->add_shape("Arrow");
    ASSERT_TRUE(write_sequence(*doc, dir.file("e.kfs"), report));
    // No shape has a key, so only the closing empty line is written, and reading it back gives an
    // empty document.
    EXPECT_EQ(read_file(dir.file("e.kfs")), "\r\n");
    ASSERT_TRUE(read_sequence(*doc, dir.file("e.kfs"), report));
    EXPECT_EQ(doc->shape_count(), 0);
    EXPECT_EQ(doc->frames.size(), 0);
}

TEST_F(SequenceFile, BlankLineEndsTheFileAndSaysWhatWasNotRead) {
    ASSERT_TRUE(load("TEMPLATE Dot\n\nTEMPLATE Dot\n0 0 255 0 1 5 5\n"));
    EXPECT_EQ(doc->shape_count(), 1);
    EXPECT_EQ(doc->frames.size(), 0);
    EXPECT_EQ(doc->shape(0).get_point(0), PNT(0, 0));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].format(),
              dir.file("in.kfs") +
                  ":2: a blank line ends the sequence here: 2 lines after it, from line 3 to "
                  "line 4, were not read");

    report.items.clear();
    ASSERT_TRUE(load("TEMPLATE Dot\r\n0 0 255 0 1 5 5\r\n  \r\n\r\n0 3 255 0 1 5 5\r\n\r\n"));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].line, 3);
    EXPECT_EQ(report.items[0].text,
              "a blank line ends the sequence here: line 5 after it was not read");

    // Only blank lines after it: nothing was lost.
    report.items.clear();
    ASSERT_TRUE(load("TEMPLATE Dot\n0 0 255 0 1 5 5\n\n\n \n"));
    EXPECT_TRUE(report.items.empty());
}

// Lines ending in a carriage return alone, as old Mac editors save them,
// read as lines too; and a byte-order mark does not hide the first line.
TEST_F(SequenceFile, AnyLineEndAndAByteOrderMarkReadTheSame) {
    const std::string lf =
        "TEMPLATE Arrow\n0 0 255 3 1 10 20 30 40\nTEMPLATE Dot\n1 9 5 1 0.5 1 2\n";
    ASSERT_TRUE(load(lf));
    const std::string expected = sequence_text(*doc);
    ASSERT_EQ(doc->frames.size(), 2);
    std::string cr;
    // Turns each line feed into a lone carriage return.
    for (char c : lf) cr += c == '\n' ? '\r' : c;
    // Each variant must load into the same document as the line-feed text, compared through
    // sequence_text.
    for (const std::string& text : {cr, "\xEF\xBB\xBF" + lf, "\xEF\xBB\xBF" + cr}) {
        EXPECT_TRUE(load(text));
        EXPECT_EQ(sequence_text(*doc), expected);
    }
    EXPECT_TRUE(report.items.empty()) << report.items[0].format();
}

// A file the editor saved loads without a word.
TEST_F(SequenceFile, SavedFileLoadsWithoutReports) {
    ASSERT_TRUE(load(kArrowFile));
    ASSERT_TRUE(write_sequence(*doc, dir.file("saved.kfs"), report));
    EXPECT_TRUE(read_sequence(*doc, dir.file("saved.kfs"), report));
    EXPECT_TRUE(report.items.empty()) << report.items[0].format();
}

TEST_F(SequenceFile, LinesThatAreNoSequenceLinesAreSkippedAndSaySo) {
    ASSERT_TRUE(
        load("TEMPLATE Dot\n"          // 1
             "0 0 255 0 1 5 5\n"       // 2
             "hello world\n"           // 3: text
             "\x89PNG\x1a\x01\x02\n"   // 4: binary
             "TEMPLATEX Dot\n"         // 5: no TEMPLATE line
             "- 1 255 0 1 5 5\n"       // 6: no shape number
             "0 1 255 0 1e999 5 5\n"   // 7: alpha infinite
             "0 2 255 0 1 5 -1e400\n"  // 8: y infinite
             "0 3 255 0 1 5 5\n"));    // 9
    // Lines that neither start with TEMPLATE and a space nor begin with a number all get the same
    // message. A keyframe whose number overflows a double to infinity, as 1e999 and -1e400 do,
    // gets a message naming the field.
    const char* const kNeither =
        "neither a TEMPLATE line nor a keyframe line (which begins with its shape number); "
        "line skipped";
    const std::vector<std::pair<int, std::string>> expected = {
        {3, kNeither},
        {4, kNeither},
        {5, kNeither},
        {6, kNeither},
        {7, "keyframe of shape 0 at frame 1: alpha is not a finite number; line skipped"},
        {8, "keyframe of shape 0 at frame 2: the y of slot 0 is not a finite number; line skipped"},
    };
    std::vector<std::pair<int, std::string>> got;
    for (const REPORT_ITEM& item : report.items) got.emplace_back(item.line, item.text);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(doc->frames.size(), 2);
    EXPECT_TRUE(doc->frames.contains(0, 0));
    EXPECT_TRUE(doc->frames.contains(0, 3));
}

// A file of binary data is not one message per line: after the first
// kMaxSequenceLineReports the rest are counted.
TEST_F(SequenceFile, ManyBadLinesAreListedUpToALimit) {
    std::string text;
    for (int i = 0; i < kMaxSequenceLineReports + 30; ++i) text += "\x01\x02 junk\n";
    // Bad lines alone do not make the load fail.
    EXPECT_TRUE(load(text));
    // One item for each listed line, plus a closing count, which carries no line number as its
    // format shows.
    ASSERT_EQ(report.items.size(), static_cast<size_t>(kMaxSequenceLineReports) + 1);
    // Every line is bad, so the last listed item is on line kMaxSequenceLineReports.
    EXPECT_EQ(report.items[kMaxSequenceLineReports - 1].line, kMaxSequenceLineReports);
    EXPECT_EQ(report.items.back().format(),
              dir.file("in.kfs") + ": 30 more lines had problems; only the first " +
                  std::to_string(kMaxSequenceLineReports) + " were listed");
}

// The file ends in the middle of its last line, which is too short for its
// shape: read as any short line is, and told.
TEST_F(SequenceFile, FileEndingInTheMiddleOfAKeyframeLineIsReported) {
    // Arrow needs nine numbers: shape, frame, colour, width, alpha and two coordinates for each of
    // its two slots. The last line has eight, so slot 1's y repeats the 3 before it.
    ASSERT_TRUE(load("TEMPLATE Arrow\r\n0 0 255 3 1 10 20 30 40\r\n0 5 255 3 1 10 20 3"));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].line, 3);
    EXPECT_EQ(report.items[0].text,
              "the file ends in the middle of this line: the keyframe of shape 0 at frame 5 holds "
              "8 of its 9 numbers, and the missing ones repeat its last");
    EXPECT_EQ(doc->frames.get(0, 5).points, (std::vector<PNT>{{10, 20}, {3, 3}}));

    // A complete last line without a line end, and a short one with it, are
    // not cut short.
    for (const char* text :
         {"TEMPLATE Arrow\n0 5 255 3 1 10 20 30 40", "TEMPLATE Arrow\n0 5 255 3 1 10 20 3\n"}) {
        report.items.clear();
        ASSERT_TRUE(load(text));
        EXPECT_TRUE(report.items.empty()) << text;
    }
}

TEST_F(SequenceFile, ShapeWithoutKeyAtFrameZeroGetsItsBlankPose) {
    // The keys are only at 12 and 20. Frame 0 lies before the first, so the shape takes the blank
    // pose, while last_frame still follows the keys.
    ASSERT_TRUE(load("TEMPLATE Dot\n0 12 7 4 0.5 30 40\n0 20 7 4 0.5 30 40\n"));
    FSHAPE& s = doc->shape(0);
    EXPECT_EQ(s.get_point(0), PNT(0, 0));
    EXPECT_EQ(s.get_colour(), 255);
    EXPECT_EQ(s.get_width(), 0);
    EXPECT_EQ(s.get_alpha(), 1.0);
    EXPECT_EQ(doc->frames.last_frame, 20);
}

TEST_F(SequenceFile, CrLfAndBareLineFeedReadTheSame) {
    // The third line has leading and trailing spaces, which must not change how it reads.
    const std::string lf = "TEMPLATE Arrow\n0 0 255 3 1 10 20 30 40\n  0 9 5 1 0.5 1 2 3 4  \n";
    std::string crlf;
    // Each line feed becomes CR LF.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_TRUE(load(lf));
    std::string from_lf = sequence_text(*doc);
    ASSERT_TRUE(load(crlf));
    EXPECT_EQ(sequence_text(*doc), from_lf);
    EXPECT_EQ(doc->frames.size(), 2);
}

TEST_F(SequenceFile, SaveLoadSaveGivesIdenticalBytes) {
    doc->add_shape("Arrow");
    doc->add_shape("Empty");
    doc->add_shape("Dot");
    // These values have more decimals than the file keeps, and include a negative colour, an Empty
    // shape whose key has no points, and the largest frame, 65535.
    doc->frames.add(
        0, 0, make_key(0x00FFFFFF, 255, 0.1234567, {{1.23456789, -9.9999999}, {-1e-9, 2.0000005}}));
    doc->frames.add(0, 7, make_key(-1, 0, 1.0 / 3, {{-0.0, 1e6 / 7}, {123456.7890123, -0.5}}));
    doc->frames.add(1, 3, make_key(255, 1, 1.0, {}));
    doc->frames.add(2, 65535, make_key(0, 2, 0.0, {{2.0 / 3, 5e-7}}));
    ASSERT_TRUE(write_sequence(*doc, dir.file("a.kfs"), report));
    const std::string first = read_file(dir.file("a.kfs"));
    // Six decimals round -9.9999999 to -10 and -1e-9 to a negative zero. Colour 0x00FFFFFF is
    // written as 16777215.
    EXPECT_NE(first.find("0 0 16777215 255 0.123457 1.234568 -10.000000 -0.000000 2.000001\r\n"),
              std::string::npos)
        << first;
    // Colour -1 is written as the unsigned 4294967295 and read back as -1.
    EXPECT_NE(first.find("0 7 4294967295 0 0.333333 -0.000000 142857.142857 123456.789012 "
                         "-0.500000\r\n"),
              std::string::npos)
        << first;

    auto other = fresh();
    // A second document reads the file. Its values are already rounded to six decimals, so writing
    // them again must give the same bytes.
    ASSERT_TRUE(read_sequence(*other, dir.file("a.kfs"), report));
    EXPECT_EQ(other->shape_count(), 3);
    EXPECT_EQ(other->frames.get(0, 0).alpha, 0.123457);  // rounded to six decimals
    EXPECT_EQ(other->frames.get(0, 7).colour, -1);
    EXPECT_EQ(other->frames.get(2, 65535).points[0], PNT(0.666667, 0.0));
    ASSERT_TRUE(write_sequence(*other, dir.file("b.kfs"), report));
    EXPECT_EQ(read_file(dir.file("b.kfs")), first);
    EXPECT_TRUE(report.items.empty());
}

TEST_F(SequenceFile, UnusableKeyframeLinesAreSkippedAndReported) {
    ASSERT_TRUE(
        load("0 0 255 0 1 1 1\n"           // 1: no shape declared yet
             "TEMPLATE Dot\n"              // 2
             "-1 0 255 0 1 1 1\n"          // 3: negative shape
             "1 0 255 0 1 1 1\n"           // 4: only one shape declared
             "0 65536 255 0 1 1 1\n"       // 5: frame too large
             "0 -1 255 0 1 1 1\n"          // 6: negative frame
             "0 65535 255 0 1 2 2\n"       // 7
             "0 4 9 0 1 3 3\n"             // 8
             "0 4 8 0 1 4 4\n"             // 9: same keyframe again, ignored
             "4294967296 1 255 0 1 1 1\n"  // 10: no wrap to shape 0
             "TEMPLATE Dot\n"              // 11
             "1 4 255 0 1 5 5\n"));        // 12
    std::vector<int> lines;
    for (const REPORT_ITEM& item : report.items) {
        // Every report names the file that was read.
        EXPECT_EQ(item.file, dir.file("in.kfs"));
        lines.push_back(item.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 5, 6, 10}));
    ASSERT_EQ(report.items.size(), 6u);
    EXPECT_NE(report.items[2].text.find("shape 1"), std::string::npos) << report.items[2].text;
    EXPECT_NE(report.items[3].text.find("65536"), std::string::npos) << report.items[3].text;
    EXPECT_EQ(doc->frames.size(), 3);
    EXPECT_EQ(doc->frames.get(0, 4).colour, 9);
    EXPECT_TRUE(doc->frames.contains(0, 65535));
    EXPECT_TRUE(doc->frames.contains(1, 4));
    EXPECT_EQ(doc->frames.last_frame, 65535);
}

TEST_F(SequenceFile, AnimationsTooLargeToPrecalculateAreRefusedAsTheyAreRead) {
    // A template of 4096 slots made in the library, not read from template.set.
    make_template(doc->templates, "Huge", 4096);
    auto repeat = [](const std::string& line, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += line;
        return text;
    };
    struct ROW {
        std::string text;
        int line;          // where reading stops
        const char* says;  // in the report
    };
    const ROW rows[] = {
        // 2000 shapes over 65535 frames: 393 million frame values.
        {repeat("TEMPLATE Arrow\n", 2000) + "0 65535 255 0 1 1 1 2 2\n" +
             repeat("0 1 255 0 1\n", 50),
         2001, "65535 frames x 2000 shapes x 2 slots need 393210000 frame values"},
        {"TEMPLATE Arrow\nTEMPLATE Dot\n" + repeat("TEMPLATE Huge\n", 200) +
             "1 30000 255 0 1 1 1\n",
         203, "30000 frames x 202 shapes with 819203 slots in all"},
        // 257 shapes of 4096 slots are refused before any keyframe.
        {repeat("TEMPLATE Huge\n", 300), 257, "the shapes have 1052672 slots together"},
    };
    // The document gets a sequence first, so each refusal can be shown to leave it unchanged.
    give_a_sequence();
    for (const ROW& row : rows) {
        report.items.clear();
        // The closing TEMPLATE line lies past every refusal point. Unheard staying out of the
        // library shows that reading stopped there.
        EXPECT_FALSE(load(row.text + "TEMPLATE Unheard of\n"));
        // "Huge" is made here, not read from a template file, so its shapes
        // are also reported as drawing nothing; the refusal comes last.
        ASSERT_FALSE(report.items.empty());
        const REPORT_ITEM& refusal = report.items.back();
        EXPECT_EQ(refusal.line, row.line);
        EXPECT_NE(refusal.text.find(row.says), std::string::npos) << refusal.text;
        EXPECT_NE(refusal.text.find("; sequence not loaded"), std::string::npos);
        for (size_t i = 0; i + 1 < report.items.size(); ++i)
            EXPECT_NE(report.items[i].text.find("is not in template.set"), std::string::npos);
        // The document is as it was, and so is its library.
        expect_the_given_sequence();
        EXPECT_EQ(doc->templates.by_name.count("Unheard"), 0u);
    }
    // Far more than a briefing holds, and still within the limits.
    report.items.clear();
    // Eighty Arrow shapes with a key at the largest frame are accepted without a report.
    EXPECT_TRUE(load(repeat("TEMPLATE Arrow\n", 80) + "79 65535 255 0 1 1 1 2 2\n"));
    EXPECT_TRUE(report.items.empty());
}

TEST_F(SequenceFile, UnknownTemplateGivesAnEmptyShape) {
    // Only the first word after TEMPLATE names the template. Big is unknown, so it is added to the
    // library with no slots, and its key keeps no points.
    ASSERT_TRUE(load("TEMPLATE Big arrow\n0 3 9 300 0.5 1 2\n"));
    EXPECT_EQ(doc->template_names(), std::vector<std::string>{"Big"});
    EXPECT_EQ(doc->templates.by_name.count("Big"), 1u);
    EXPECT_EQ(doc->shape(0).slot_count(), 0);
    const SHAPE_KEY& k = doc->frames.get(0, 3);
    EXPECT_TRUE(k.points.empty());
    EXPECT_EQ(k.colour, 9);
    // Width 300 reads as 44, which is 300 - 256: only its low eight bits are kept.
    EXPECT_EQ(k.width, 44);
}

TEST_F(SequenceFile, LoadingReplacesTheDocument) {
    doc->add_shape("Arrow");
    doc->frames.add(0, 50, make_key(1, 0, 1, {{1, 1}, {2, 2}}));
    // Loading clears the earlier shape and its key at 50, so last_frame comes from the file alone.
    ASSERT_TRUE(load("TEMPLATE Dot\n0 5 1 0 1 1 1\n"));
    EXPECT_EQ(doc->frames.last_frame, 5);
    EXPECT_EQ(doc->frames.size(), 1);
    EXPECT_EQ(doc->template_names(), std::vector<std::string>{"Dot"});
}

TEST_F(SequenceFile, FileThatCannotBeOpenedIsReportedAndLeavesTheDocumentAsItWas) {
    give_a_sequence();
    fs::create_directory(dir.file("folder.kfs"));
    ASSERT_EQ(::mkfifo(dir.file("pipe.kfs").c_str(), 0600), 0);
    struct CASE {
        const char* name;
        std::string reason;
    };
    const CASE cases[] = {
        {"missing.kfs", std::strerror(ENOENT)},
        {"folder.kfs", "is a folder, not a regular file"},
        // Nobody writes to the pipe: reading it would wait for good.
        {"pipe.kfs", "is a named pipe, not a regular file"},
    };
    for (const CASE& c : cases) {
        report.items.clear();
        const auto start = std::chrono::steady_clock::now();
        // refused is the outcome that leaves the document untouched, as expect_the_given_sequence
        // checks below.
        EXPECT_EQ(read_sequence_file(*doc, dir.file(c.name), report), SEQUENCE_READ::refused);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.name;
        ASSERT_EQ(report.items.size(), 1u) << c.name;
        // These reports carry no line number: the file name is followed directly by the reason.
        EXPECT_EQ(report.items[0].format(),
                  dir.file(c.name) + ": cannot open sequence file: " + c.reason);
        expect_the_given_sequence();
    }
}

// A file that yields `text` and then fails with EIO, as a failing disk does.
struct FAILING_FILE {
    // All the bytes the file yields.
    std::string text;
    // How many of those bytes have been handed out so far.
    size_t at = 0;
};

// Wraps the state in a glibc cookie stream. The state must outlive the stream, which keeps only
// its address.
std::FILE* failing_file(FAILING_FILE& state) {
    cookie_io_functions_t io{};
    // Hands out the text in pieces of at most size bytes. Once all of it is given, every call
    // fails with EIO, so the stream never reports end of file.
    io.read = [](void* cookie, char* buffer, size_t size) -> ssize_t {
        auto* file = static_cast<FAILING_FILE*>(cookie);
        if (file->at == file->text.size()) {
            errno = EIO;
            return -1;
        }
        const size_t n = std::min(size, file->text.size() - file->at);
        file->text.copy(buffer, n, file->at);
        file->at += n;
        return static_cast<ssize_t>(n);
    };
    // Only read is set; the other callbacks stay null in the value-initialised struct.
    return fopencookie(&state, "r", io);
}

TEST_F(SequenceFile, ReadErrorKeepsWhatWasReadOnlyOnceAKeyframeWasRead) {
    give_a_sequence();
    // Before any keyframe: the document stays as it was.
    FAILING_FILE shapes_only{"TEMPLATE Dot\nTEMPLATE Dot\n"};
    FILE_HANDLE file(failing_file(shapes_only));
    EXPECT_EQ(read_sequence_file(*doc, "disk.kfs", file.get(), report), SEQUENCE_READ::refused);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].format(),
              std::string("disk.kfs:3: cannot read sequence file: ") + std::strerror(EIO));
    expect_the_given_sequence();

    // After one: what was read replaces the document.
    report.items.clear();
    FAILING_FILE keyframes{"TEMPLATE Dot\n0 4 255 0 1 5 5\nTEMPLATE Dot\n1 2 255"};
    file.reset(failing_file(keyframes));
    // broken_off: what was read, two Dots and one key, replaces the document, and Gone's entry in
    // missing_templates goes with it.
    EXPECT_EQ(read_sequence_file(*doc, "disk.kfs", file.get(), report), SEQUENCE_READ::broken_off);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].line, 4);  // the line cut short is not used
    EXPECT_EQ(doc->template_names(), (std::vector<std::string>{"Dot", "Dot"}));
    EXPECT_EQ(doc->frames.size(), 1);
    EXPECT_TRUE(doc->missing_templates.empty());
}

TEST_F(SequenceFile, SavingReplacesTheOldFileAndKeepsItsPermissions) {
    const std::string target = dir.file("keep.kfs");
    // The old file is longer than the new text, so leftover bytes would show if the new content
    // did not fully replace it.
    write_file(target, "old content that is longer than the new one\r\n\r\n");
    ::chmod(target.c_str(), 0640);
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    ASSERT_TRUE(write_sequence(*doc, target, report));
    EXPECT_EQ(read_file(target), sequence_text(*doc));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // No temporary file is left beside the target.
    EXPECT_EQ(folder_listing(),
              (std::vector<std::string>{"keep.kfs", "strlng.ini", "template.set"}));
}

TEST_F(SequenceFile, FailedSaveIsReportedAndLeavesEverythingAsItWas) {
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    const std::string text = sequence_text(*doc);

    // No such folder.
    const std::string nowhere = dir.file("no-such-folder/x.kfs");
    // A missing folder fails with the system's ENOENT reason, reported under the target's name.
    EXPECT_FALSE(write_sequence(*doc, nowhere, report));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, nowhere);
    EXPECT_NE(report.items[0].text.find(std::strerror(ENOENT)), std::string::npos)
        << report.items[0].text;

    // The target is a folder: it stays one, with its content.
    fs::create_directory(dir.file("taken.kfs"));
    write_file(dir.file("taken.kfs/inside"), "x");
    // A folder at the target path is not replaced, and its content survives.
    EXPECT_FALSE(write_sequence(*doc, dir.file("taken.kfs"), report));
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[1].file, dir.file("taken.kfs"));
    EXPECT_EQ(read_file(dir.file("taken.kfs/inside")), "x");

    // No new file can be made beside an existing target: the old one stays.
    const std::string old = dir.file("old.kfs");
    write_file(old, "TEMPLATE Arrow\r\n\r\n");
    // Takes as folders the temporary names this process would use, target.pid-n.tmp for n from 0
    // to 99, so the save finds no name for its new file.
    for (int i = 0; i < 100; ++i)
        fs::create_directory(old + "." + std::to_string(::getpid()) + "-" + std::to_string(i) +
                             ".tmp");
    EXPECT_FALSE(write_sequence(*doc, old, report));
    ASSERT_EQ(report.items.size(), 3u);
    EXPECT_EQ(report.items[2].file, old);
    EXPECT_EQ(read_file(old), "TEMPLATE Arrow\r\n\r\n");
    for (int i = 0; i < 100; ++i)
        fs::remove(old + "." + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp");

    // The failures changed neither the document nor the folder.
    EXPECT_EQ(sequence_text(*doc), text);
    EXPECT_EQ(folder_listing(),
              (std::vector<std::string>{"old.kfs", "strlng.ini", "taken.kfs", "template.set"}));
}

TEST_F(SequenceFile, SaveIntoReadOnlyFolderLeavesOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const std::string folder = dir.file("locked");
    fs::create_directory(folder);
    write_file(folder + "/s.kfs", "old\r\n");
    ::chmod(folder.c_str(), 0555);
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    EXPECT_FALSE(write_sequence(*doc, folder + "/s.kfs", report));
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(read_file(folder + "/s.kfs"), "old\r\n");
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].text,
              "cannot save sequence: the folder " + folder + " is not writable");
}

// What the author meets when saving over a link, a read-only file or into a
// folder that takes no new file (made to refuse without permissions, which
// do not stop root).
TEST_F(SequenceFile, SaveThroughLinksAndOverProtectedFiles) {
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    const std::string text = sequence_text(*doc);

    fs::create_directory(dir.file("real"));
    write_file(dir.file("real/s.kfs"), "old\r\n");
    // A relative link to real/s.kfs.
    fs::create_symlink("real/s.kfs", dir.file("link.kfs"));
    // Saving through the link writes the file it points to and leaves the link a link.
    ASSERT_TRUE(write_sequence(*doc, dir.file("link.kfs"), report));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.kfs")));
    EXPECT_EQ(read_file(dir.file("real/s.kfs")), text);

    write_file(dir.file("locked.kfs"), "old\r\n");
    ::chmod(dir.file("locked.kfs").c_str(), 0444);
    // An old file with mode 0444 is refused as read-only.
    EXPECT_FALSE(write_sequence(*doc, dir.file("locked.kfs"), report));
    {
        // Makes the create step fail with EACCES within this scope, as a folder that takes no new
        // file would.
        FILE_FAULT fault(FILE_STEP::create, EACCES);
        EXPECT_FALSE(write_sequence(*doc, dir.file("link.kfs"), report));
    }
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].file, dir.file("locked.kfs"));
    EXPECT_EQ(report.items[0].text, "cannot save sequence: the file is read-only");
    EXPECT_EQ(report.items[1].file, dir.file("link.kfs"));
    // The folder named is real, where the link's target lies: the new file is made beside the file
    // the link points to.
    EXPECT_EQ(report.items[1].text,
              "cannot save sequence: the folder " + dir.file("real") + " is not writable");
    EXPECT_EQ(read_file(dir.file("locked.kfs")), "old\r\n");
    EXPECT_EQ(read_file(dir.file("real/s.kfs")), text);
    EXPECT_EQ(folder_listing(), (std::vector<std::string>{"link.kfs", "locked.kfs", "real",
                                                          "strlng.ini", "template.set"}));
}

// A save killed half-way leaves its temporary file; the next save of the
// same file removes it once its process has ended.
TEST_F(SequenceFile, SaveRemovesTemporaryFilesOfKilledSaves) {
    // A child that exits at once gives the number of a process that has ended.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // A leftover from the ended child's save, next to one carrying this process's own number.
    const std::string left = dir.file("s.kfs." + std::to_string(child) + "-0.tmp");
    const std::string running = dir.file("s.kfs." + std::to_string(::getpid()) + "-9.tmp");
    write_file(left, "TEMPLATE Dot\r\n");
    write_file(running, "TEMPLATE Dot\r\n");
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    ASSERT_TRUE(write_sequence(*doc, dir.file("s.kfs"), report));
    EXPECT_FALSE(fs::exists(left));
    // Only the ended process's temporary file is removed; the one of the running process stays.
    EXPECT_TRUE(fs::exists(running));
}

// A locale with a decimal comma changes nothing in the file.  The locale is
// built from the system's sources into the test's folder; without them the
// test is skipped.
TEST_F(SequenceFile, NumbersIgnoreTheUsersLocale) {
    const std::string locales = dir.file("locales");
    fs::create_directory(locales);
    std::string command =
        "localedef -i de_DE -f ISO-8859-1 " + locales + "/de_DE.ISO-8859-1 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "cannot build a de_DE locale";
    // LOCPATH is saved so it can be restored whichever way the test ends below.
    const char* old_path = std::getenv("LOCPATH");
    std::optional<std::string> saved =
        old_path ? std::optional<std::string>(old_path) : std::nullopt;
    ::setenv("LOCPATH", locales.c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.ISO-8859-1") == nullptr) {
        if (saved)
            ::setenv("LOCPATH", saved->c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        GTEST_SKIP() << "cannot switch to de_DE";
    }
    // Formatted under the locale, to show below that it really gives a decimal comma.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    doc->add_shape("Dot");
    doc->frames.add(0, 2, make_key(5, 1, 0.5, {{1.25, -2.5}}));
    bool saved_ok = write_sequence(*doc, dir.file("de.kfs"), report);
    bool loaded_ok = read_sequence(*doc, dir.file("de.kfs"), report);
    // The locale and LOCPATH are restored before any check, so a failing ASSERT cannot leave later
    // tests under them.
    std::setlocale(LC_ALL, "C");
    if (saved)
        ::setenv("LOCPATH", saved->c_str(), 1);
    else
        ::unsetenv("LOCPATH");

    EXPECT_STREQ(probe, "1,5");  // the locale really was in force
    ASSERT_TRUE(saved_ok);
    ASSERT_TRUE(loaded_ok);
    // Numbers are written with points and read back exactly, whatever the locale.
    EXPECT_EQ(read_file(dir.file("de.kfs")),
              "TEMPLATE Dot\r\n0 2 5 1 0.500000 1.250000 -2.500000\r\n\r\n");
    EXPECT_EQ(doc->frames.get(0, 2).points[0], PNT(1.25, -2.5));
    EXPECT_EQ(doc->frames.get(0, 2).alpha, 0.5);
}

// The reader's tolerance: what a keyframe line's fields read as for a shape
// of the given slot count.
TEST(KeyframeLine, FieldsReadAsTheReaderTakesThem) {
    struct Case {
        const char* line;
        int slots;
        long long shape, frame;
        int colour, width;
        double alpha;
        std::vector<PNT> points;
    };
    // Width keeps its low eight bits, so 300 reads as 44 and -1 as 255. Colour takes 4294967295 as
    // -1. Text a number cannot start with, as in abc, nan and -inf, reads as 0. With "0 5", every
    // field after the frame repeats the 5.
    const Case cases[] = {
        {"0 20 255 3 1.000000 50.000000 20.000000", 1, 0, 20, 255, 3, 1.0, {{50, 20}}},
        // The last token repeats once no space is left.
        {"0 5", 1, 0, 5, 5, 5, 5.0, {{5, 5}}},
        {"3", 1, 3, 3, 3, 3, 3.0, {{3, 3}}},
        // Two spaces make an empty field, which reads as 0.
        {"0  5 255 0 1", 1, 0, 0, 5, 255, 0.0, {{1, 1}}},
        // A tab does not separate fields.
        {"0\t5 20 255 3 1 2 3", 1, 0, 20, 255, 3, 1.0, {{2, 3}}},
        {"0 3 255 300 1 1 2", 1, 0, 3, 255, 44, 1.0, {{1, 2}}},
        {"0 3 -1 -1 1 1 2", 1, 0, 3, -1, 255, 1.0, {{1, 2}}},
        {"0 3 4294967295 3 1 1 2", 1, 0, 3, -1, 3, 1.0, {{1, 2}}},
        // Surplus values are ignored; missing ones repeat the last token.
        {"0 3 255 3 1 1 2 3 4 5 6", 1, 0, 3, 255, 3, 1.0, {{1, 2}}},
        {"0 3 255 3 0.5 7", 2, 0, 3, 255, 3, 0.5, {{7, 7}, {7, 7}}},
        {"0 3 255 3 0.5 7 8 9", 2, 0, 3, 255, 3, 0.5, {{7, 8}, {9, 9}}},
        {"1 2 3 4 5 6 7", 0, 1, 2, 3, 4, 5.0, {}},
        {"0 3 255 3 .5e1 -2.5e+1 +3", 1, 0, 3, 255, 3, 5.0, {{-25, 3}}},
        // Numbers end at the first character that cannot continue them.
        {"0 3 1,5 3 1,5 2,5 3x", 1, 0, 3, 1, 3, 1.0, {{2, 3}}},
        {"0x1 3y 12abc 9.9 abc nan -inf", 1, 0, 3, 12, 9, 0.0, {{0, 0}}},
        {"+2 -4 +7 +1 +0.25 -1e2 1e-1", 1, 2, -4, 7, 1, 0.25, {{-100, 0.1}}},
    };
    // Each line is read as the reader reads it: two integers for shape and frame, then
    // read_key_fields fills a key from blank_key. The key's slot count decides how many
    // coordinates are taken.
    for (const Case& c : cases) {
        FIELD_READER fields(c.line);
        EXPECT_EQ(fields.integer(), c.shape) << c.line;
        EXPECT_EQ(fields.integer(), c.frame) << c.line;
        SHAPE_KEY key = blank_key(c.slots);
        read_key_fields(fields, key);
        EXPECT_EQ(key.colour, c.colour) << c.line;
        EXPECT_EQ(key.width, c.width) << c.line;
        EXPECT_EQ(key.alpha, c.alpha) << c.line;
        EXPECT_EQ(key.points, c.points) << c.line;
    }
}

TEST(KeyframeLine, TemplateNames) {
    struct Case {
        const char* line;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"TEMPLATE Arrow", "Arrow"},
        {"TEMPLATE Big arrow", "Big"},
        {"TEMPLATE   Arrow", "Arrow"},
        {"TEMPLATE \tArrow", "Arrow"},
        {"TEMPLATE", ""},
        {"TEMPLATE\tArrow", std::nullopt},
        {"TEMPLATES Arrow", std::nullopt},
        {"template Arrow", std::nullopt},
        {"0 0 255 0 1", std::nullopt},
    };
    // The name is the first word after TEMPLATE and a space; further spaces or tabs before it are
    // skipped, and an empty name is allowed. A tab straight after TEMPLATE, a longer word, or
    // lower case gives no template line.
    for (const Case& c : cases) EXPECT_EQ(template_name_of(c.line), c.name) << c.line;
}

}  // namespace
