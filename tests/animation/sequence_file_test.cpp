#include "animation/sequence_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/sequence_line.h"
#include "animation_fixture.h"
#include "base/file_fault.h"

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
        ASSERT_EQ(doc->templates.lookup("Arrow").slots.size(), 2u);
        report.items.clear();
    }

    std::unique_ptr<SEQUENCE_DOCUMENT> fresh() {
        return std::make_unique<SEQUENCE_DOCUMENT>(report, dir.file("template.set"),
                                                   dir.file("strlng.ini"));
    }

    // Writes text as a sequence file and loads it into the document.
    bool load(const std::string& text) {
        write_file(dir.file("in.kfs"), text);
        return read_sequence(*doc, dir.file("in.kfs"));
    }

    std::vector<std::string> folder_listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const char* const kArrowFile =
    "TEMPLATE Arrow\r\n"
    "0 0 255 3 1.000000 10.000000 20.000000 30.000000 40.000000\r\n"
    "0 20 255 3 1.000000 50.000000 20.000000 70.000000 40.000000\r\n"
    "\r\n";

TEST_F(SequenceFile, WritesTemplateLinesKeyframeLinesAndAnEmptyLine) {
    doc->add_shape("Arrow");
    doc->frames.add(0, 0, make_key(255, 3, 1.0, {{10, 20}, {30, 40}}));
    doc->frames.add(0, 20, make_key(255, 3, 1.0, {{50, 20}, {70, 40}}));
    ASSERT_TRUE(write_sequence(*doc, dir.file("out.kfs")));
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
    EXPECT_EQ(sequence_text(*doc),
              "TEMPLATE Dot\r\nTEMPLATE Dot\r\n"
              "0 1 1 0 1.000000 1.000000 1.000000\r\n"
              "1 2 2 0 1.000000 2.000000 2.000000\r\n\r\n");
    ASSERT_TRUE(write_sequence(*doc, dir.file("s.kfs")));
    ASSERT_TRUE(read_sequence(*doc, dir.file("s.kfs")));
    EXPECT_EQ(doc->shape_count(), 2);
    EXPECT_TRUE(doc->frames.contains(1, 2));
}

TEST_F(SequenceFile, ShapesWithoutKeyframesSaveAsOneEmptyLine) {
    doc->add_shape("Arrow");
    ASSERT_TRUE(write_sequence(*doc, dir.file("e.kfs")));
    EXPECT_EQ(read_file(dir.file("e.kfs")), "\r\n");
    ASSERT_TRUE(read_sequence(*doc, dir.file("e.kfs")));
    EXPECT_EQ(doc->shape_count(), 0);
    EXPECT_EQ(doc->frames.size(), 0);
}

TEST_F(SequenceFile, BlankLineEndsTheFile) {
    ASSERT_TRUE(load("TEMPLATE Dot\n\nTEMPLATE Dot\n0 0 255 0 1 5 5\n"));
    EXPECT_EQ(doc->shape_count(), 1);
    EXPECT_EQ(doc->frames.size(), 0);
    EXPECT_EQ(doc->shape(0).get_point(0), PNT(0, 0));
}

TEST_F(SequenceFile, ShapeWithoutKeyAtFrameZeroGetsItsBlankPose) {
    ASSERT_TRUE(load("TEMPLATE Dot\n0 12 7 4 0.5 30 40\n0 20 7 4 0.5 30 40\n"));
    FSHAPE& s = doc->shape(0);
    EXPECT_EQ(s.get_point(0), PNT(0, 0));
    EXPECT_EQ(s.get_colour(), 255);
    EXPECT_EQ(s.get_width(), 0);
    EXPECT_EQ(s.get_alpha(), 1.0);
    EXPECT_EQ(doc->frames.last_frame, 20);
}

TEST_F(SequenceFile, CrLfAndBareLineFeedReadTheSame) {
    const std::string lf = "TEMPLATE Arrow\n0 0 255 3 1 10 20 30 40\n  0 9 5 1 0.5 1 2 3 4  \n";
    std::string crlf;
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
    doc->frames.add(
        0, 0, make_key(0x00FFFFFF, 255, 0.1234567, {{1.23456789, -9.9999999}, {-1e-9, 2.0000005}}));
    doc->frames.add(0, 7, make_key(-1, 0, 1.0 / 3, {{-0.0, 1e6 / 7}, {123456.7890123, -0.5}}));
    doc->frames.add(1, 3, make_key(255, 1, 1.0, {}));
    doc->frames.add(2, 65535, make_key(0, 2, 0.0, {{2.0 / 3, 5e-7}}));
    ASSERT_TRUE(write_sequence(*doc, dir.file("a.kfs")));
    const std::string first = read_file(dir.file("a.kfs"));
    EXPECT_NE(first.find("0 0 16777215 255 0.123457 1.234568 -10.000000 -0.000000 2.000001\r\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("0 7 4294967295 0 0.333333 -0.000000 142857.142857 123456.789012 "
                         "-0.500000\r\n"),
              std::string::npos)
        << first;

    auto other = fresh();
    ASSERT_TRUE(read_sequence(*other, dir.file("a.kfs")));
    EXPECT_EQ(other->shape_count(), 3);
    EXPECT_EQ(other->frames.get(0, 0).alpha, 0.123457);  // rounded to six decimals
    EXPECT_EQ(other->frames.get(0, 7).colour, -1);
    EXPECT_EQ(other->frames.get(2, 65535).points[0], PNT(0.666667, 0.0));
    ASSERT_TRUE(write_sequence(*other, dir.file("b.kfs")));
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
    for (const ROW& row : rows) {
        report.items.clear();
        EXPECT_FALSE(load(row.text));
        // "Huge" is made here, not read from a template file, so its shapes
        // are also reported as drawing nothing; the refusal comes last.
        ASSERT_FALSE(report.items.empty());
        const REPORT_ITEM& refusal = report.items.back();
        EXPECT_EQ(refusal.line, row.line);
        EXPECT_NE(refusal.text.find(row.says), std::string::npos) << refusal.text;
        EXPECT_NE(refusal.text.find("; sequence not loaded"), std::string::npos);
        for (size_t i = 0; i + 1 < report.items.size(); ++i)
            EXPECT_NE(report.items[i].text.find("is not in template.set"), std::string::npos);
        EXPECT_EQ(doc->shape_count(), 0);
        EXPECT_EQ(doc->frames.size(), 0);
    }
    // Far more than a briefing holds, and still within the limits.
    report.items.clear();
    EXPECT_TRUE(load(repeat("TEMPLATE Arrow\n", 80) + "79 65535 255 0 1 1 1 2 2\n"));
    EXPECT_TRUE(report.items.empty());
}

TEST_F(SequenceFile, UnknownTemplateGivesAnEmptyShape) {
    ASSERT_TRUE(load("TEMPLATE Big arrow\n0 3 9 300 0.5 1 2\n"));
    EXPECT_EQ(doc->template_names(), std::vector<std::string>{"Big"});
    EXPECT_EQ(doc->templates.by_name.count("Big"), 1u);
    EXPECT_EQ(doc->shape(0).slot_count(), 0);
    const SHAPE_KEY& k = doc->frames.get(0, 3);
    EXPECT_TRUE(k.points.empty());
    EXPECT_EQ(k.colour, 9);
    EXPECT_EQ(k.width, 44);
}

TEST_F(SequenceFile, LoadingReplacesTheDocumentAndItsAnimatorButNotTheViewState) {
    doc->add_shape("Arrow");
    doc->frames.add(0, 50, make_key(1, 0, 1, {{1, 1}, {2, 2}}));
    doc->frames.playing = true;
    doc->selected = 0;
    doc->current_frame = 33;
    doc->batch = true;
    doc->rebuild_animator();
    ASSERT_TRUE(load("TEMPLATE Dot\n0 5 1 0 1 1 1\n"));
    EXPECT_FALSE(doc->frames.playing);
    EXPECT_EQ(doc->frames.last_frame, 5);
    EXPECT_EQ(doc->template_names(), std::vector<std::string>{"Dot"});
    EXPECT_EQ(doc->current_frame, 33);
    EXPECT_TRUE(doc->batch);
    EXPECT_FALSE(doc->animator);  // it showed the old sequence
}

TEST_F(SequenceFile, FileThatCannotBeOpenedIsReported) {
    doc->add_shape("Dot");
    EXPECT_FALSE(read_sequence(*doc, dir.file("missing.kfs")));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, dir.file("missing.kfs"));
    EXPECT_NE(report.items[0].text.find(std::strerror(ENOENT)), std::string::npos)
        << report.items[0].text;
    EXPECT_EQ(doc->shape_count(), 0);  // the document was emptied first
}

TEST_F(SequenceFile, ReadErrorIsReported) {
    fs::create_directory(dir.file("folder.kfs"));
    EXPECT_FALSE(read_sequence(*doc, dir.file("folder.kfs")));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, dir.file("folder.kfs"));
    EXPECT_NE(report.items[0].text.find(std::strerror(EISDIR)), std::string::npos)
        << report.items[0].text;
}

TEST_F(SequenceFile, SavingReplacesTheOldFileAndKeepsItsPermissions) {
    const std::string target = dir.file("keep.kfs");
    write_file(target, "old content that is longer than the new one\r\n\r\n");
    ::chmod(target.c_str(), 0640);
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    ASSERT_TRUE(write_sequence(*doc, target));
    EXPECT_EQ(read_file(target), sequence_text(*doc));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folder_listing(),
              (std::vector<std::string>{"keep.kfs", "strlng.ini", "template.set"}));
}

TEST_F(SequenceFile, FailedSaveIsReportedAndLeavesEverythingAsItWas) {
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    const std::string text = sequence_text(*doc);

    // No such folder.
    const std::string nowhere = dir.file("no-such-folder/x.kfs");
    EXPECT_FALSE(write_sequence(*doc, nowhere));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, nowhere);
    EXPECT_NE(report.items[0].text.find(std::strerror(ENOENT)), std::string::npos)
        << report.items[0].text;

    // The target is a folder: it stays one, with its content.
    fs::create_directory(dir.file("taken.kfs"));
    write_file(dir.file("taken.kfs/inside"), "x");
    EXPECT_FALSE(write_sequence(*doc, dir.file("taken.kfs")));
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[1].file, dir.file("taken.kfs"));
    EXPECT_EQ(read_file(dir.file("taken.kfs/inside")), "x");

    // No new file can be made beside an existing target: the old one stays.
    const std::string old = dir.file("old.kfs");
    write_file(old, "TEMPLATE Arrow\r\n\r\n");
    for (int i = 0; i < 100; ++i)
        fs::create_directory(old + "." + std::to_string(::getpid()) + "-" + std::to_string(i) +
                             ".tmp");
    EXPECT_FALSE(write_sequence(*doc, old));
    ASSERT_EQ(report.items.size(), 3u);
    EXPECT_EQ(report.items[2].file, old);
    EXPECT_EQ(read_file(old), "TEMPLATE Arrow\r\n\r\n");
    for (int i = 0; i < 100; ++i)
        fs::remove(old + "." + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp");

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
    EXPECT_FALSE(write_sequence(*doc, folder + "/s.kfs"));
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
    fs::create_symlink("real/s.kfs", dir.file("link.kfs"));
    ASSERT_TRUE(write_sequence(*doc, dir.file("link.kfs")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.kfs")));
    EXPECT_EQ(read_file(dir.file("real/s.kfs")), text);

    write_file(dir.file("locked.kfs"), "old\r\n");
    ::chmod(dir.file("locked.kfs").c_str(), 0444);
    EXPECT_FALSE(write_sequence(*doc, dir.file("locked.kfs")));
    {
        FILE_FAULT fault(FILE_STEP::create, EACCES);
        EXPECT_FALSE(write_sequence(*doc, dir.file("link.kfs")));
    }
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].file, dir.file("locked.kfs"));
    EXPECT_EQ(report.items[0].text, "cannot save sequence: the file is read-only");
    EXPECT_EQ(report.items[1].file, dir.file("link.kfs"));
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
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string left = dir.file("s.kfs." + std::to_string(child) + "-0.tmp");
    const std::string running = dir.file("s.kfs." + std::to_string(::getpid()) + "-9.tmp");
    write_file(left, "TEMPLATE Dot\r\n");
    write_file(running, "TEMPLATE Dot\r\n");
    doc->add_shape("Dot");
    doc->frames.add(0, 1, make_key(1, 0, 1, {{1, 1}}));
    ASSERT_TRUE(write_sequence(*doc, dir.file("s.kfs")));
    EXPECT_FALSE(fs::exists(left));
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
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    doc->add_shape("Dot");
    doc->frames.add(0, 2, make_key(5, 1, 0.5, {{1.25, -2.5}}));
    bool saved_ok = write_sequence(*doc, dir.file("de.kfs"));
    bool loaded_ok = read_sequence(*doc, dir.file("de.kfs"));
    std::setlocale(LC_ALL, "C");
    if (saved)
        ::setenv("LOCPATH", saved->c_str(), 1);
    else
        ::unsetenv("LOCPATH");

    EXPECT_STREQ(probe, "1,5");  // the locale really was in force
    ASSERT_TRUE(saved_ok);
    ASSERT_TRUE(loaded_ok);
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
    for (const Case& c : cases) EXPECT_EQ(template_name_of(c.line), c.name) << c.line;
}

}  // namespace
