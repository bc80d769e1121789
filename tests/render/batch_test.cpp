/*
 * Exercises the batch runner: parse_batch_line's split of a line into output folder, sequence and
 * up to three partition frames, make_folders, and run_batch over batch files written into a
 * scratch folder. BatchRun saves a ten-frame sequence as seq.kfs in SetUp and runs batch text with
 * its console progress captured through a temporary file, so tests compare the exact progress
 * text, the part files written and the report items with their batch-line origins. Other tests
 * hook run_batch's steps directly to count stages, cancel mid-render, and check that files that
 * are not regular files neither block nor stop the run.
 */
#include "render/batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <vector>

#include "animation/sequence_file.h"
#include "base/file_fault.h"
#include "geometry/no_fonts.h"
#include "render/briefing.h"
#include "render/console_progress.h"
#include "render_fixture.h"

namespace {

// Each case gives a line, the kind expected and the fields after parsing; lines that are not jobs
// leave every field empty or zero. Numbers end at the first character that cannot continue one
// ("50x 60" gives only 50, "x 50" none), a sign inside a token starts a new number ("5-3" gives 5
// and -3), out-of-range values clamp to INT_MAX or INT_MIN, numbers past the third are ignored,
// '#' starts a comment only as the first non-blank character, and a 4096-character name makes the
// line bad while 4095 passes.
TEST(BatchLine, TakesTwoNamesAndUpToThreeFrameNumbers) {
    struct Case {
        std::string line;
        LINE_KIND kind;
        std::string output, sequence;
        int p1, p2, p3;
    } cases[] = {
        {"out seq.kfs", LINE_KIND::job, "out", "seq.kfs", 0, 0, 0},
        {"out seq.kfs 50", LINE_KIND::job, "out", "seq.kfs", 50, 0, 0},
        {" \t out\tseq.kfs  120 240 ", LINE_KIND::job, "out", "seq.kfs", 120, 240, 0},
        {"out seq.kfs 10 -20 +30 40 trailing", LINE_KIND::job, "out", "seq.kfs", 10, -20, 30},
        {"out seq.kfs x 50", LINE_KIND::job, "out", "seq.kfs", 0, 0, 0},
        {"out seq.kfs 50 x 60", LINE_KIND::job, "out", "seq.kfs", 50, 0, 0},
        {"out seq.kfs 50x 60", LINE_KIND::job, "out", "seq.kfs", 50, 0, 0},
        {"out seq.kfs 5-3", LINE_KIND::job, "out", "seq.kfs", 5, -3, 0},
        {"out seq.kfs - 5", LINE_KIND::job, "out", "seq.kfs", 0, 0, 0},
        {"out seq.kfs 99999999999 -99999999999", LINE_KIND::job, "out", "seq.kfs", INT_MAX, INT_MIN,
         0},
        {"out\\brief1 seq\\brief1.kfs 120 240", LINE_KIND::job, "out\\brief1", "seq\\brief1.kfs",
         120, 240, 0},
        {"out#x seq.kfs", LINE_KIND::job, "out#x", "seq.kfs", 0, 0, 0},
        {"out seq.kfs\r", LINE_KIND::job, "out", "seq.kfs", 0, 0, 0},
        {"# out seq.kfs 10", LINE_KIND::comment, "", "", 0, 0, 0},
        {"\t  #indented", LINE_KIND::comment, "", "", 0, 0, 0},
        {"\v\f\r# any white space before", LINE_KIND::comment, "", "", 0, 0, 0},
        {"", LINE_KIND::bad, "", "", 0, 0, 0},
        {" \t ", LINE_KIND::bad, "", "", 0, 0, 0},
        {"out", LINE_KIND::bad, "", "", 0, 0, 0},
        {"out " + std::string(4095, 's'), LINE_KIND::job, "out", std::string(4095, 's'), 0, 0, 0},
        {"out " + std::string(4096, 's'), LINE_KIND::bad, "", "", 0, 0, 0},
        {std::string(4096, 'o') + " seq.kfs", LINE_KIND::bad, "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line \"" + c.line.substr(0, 60) + "\"");
        BATCH_LINE got;
        EXPECT_EQ(parse_batch_line(c.line, got), c.kind);
        EXPECT_EQ(got.output, c.output);
        EXPECT_EQ(got.sequence, c.sequence);
        EXPECT_EQ(got.p1, c.p1);
        EXPECT_EQ(got.p2, c.p2);
        EXPECT_EQ(got.p3, c.p3);
    }
    // Each backslash becomes a slash, so names written with either separator reach the same files.
    EXPECT_EQ(native_path("out\\brief1/a"), "out/brief1/a");
}

using Batch = ScratchFolder;

// make_folders creates every missing level, takes backslashes and a trailing separator, and
// reports nothing when the folders already exist.
TEST_F(Batch, MakesNestedFoldersWithEitherSeparator) {
    EXPECT_TRUE(make_folders(dir + "/a/b/c", report));
    EXPECT_TRUE(is_folder(dir + "/a/b/c"));
    EXPECT_TRUE(make_folders(dir + "/a/b/c", report));  // existing folders are no error
    EXPECT_TRUE(make_folders(dir + "/x\\y\\z", report));
    EXPECT_TRUE(is_folder(dir + "/x/y/z"));
    EXPECT_TRUE(make_folders(dir + "/trailing/", report));
    EXPECT_TRUE(is_folder(dir + "/trailing"));
    EXPECT_TRUE(report.items.empty());
}

// The report names the folder asked for, the one that failed and why, not a
// file that was never tried inside it.
TEST_F(Batch, FolderThatCannotBeMadeIsReportedWithItsReason) {
    // plain is a file, so nothing can be made under it; dangling is a symlink to a path that does
    // not exist and fails the same way.
    write_file(dir + "/plain", "a file, not a folder");
    ::symlink((dir + "/nowhere").c_str(), (dir + "/dangling").c_str());
    // When the folder asked for is itself what fails, the text carries only the reason, since the
    // report's file already names it; when a parent fails, the text names that parent.
    struct Case {
        std::string path, text;
    } cases[] = {
        {dir + "/plain/sub/deeper",
         "cannot create the folder: " + dir + "/plain: " + std::strerror(ENOTDIR)},
        {dir + "/plain", std::string("cannot create the folder: ") + std::strerror(ENOTDIR)},
        {dir + "/dangling/x",
         "cannot create the folder: " + dir + "/dangling: " + std::strerror(ENOTDIR)},
    };
    for (const Case& c : cases) {
        report.items.clear();
        EXPECT_FALSE(make_folders(c.path, report)) << c.path;
        ASSERT_EQ(report.items.size(), 1u) << c.path;
        EXPECT_EQ(report.items[0].file, c.path);
        EXPECT_EQ(report.items[0].text, c.text);
    }
    // A failed attempt leaves the plain file's contents untouched.
    EXPECT_EQ(read_file(dir + "/plain"), "a file, not a folder");
}

class BatchRun : public ScratchFolder {
  protected:
    // A two-shape sequence of 10 frames, saved as dir/seq.kfs.
    void SetUp() override {
        ScratchFolder::SetUp();
        auto doc = make_doc();
        doc->add_shape("Tri");
        // Keyframes at frames 0 and 10 give the ten frames, the triangle moving 10 px right.
        doc->frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}));
        doc->frames.add(0, 10, key({{20, 10}, {70, 10}, {20, 60}}));
        ASSERT_TRUE(write_sequence(*doc, dir + "/seq.kfs", report));
    }

    // Runs the batch text with the console's progress texts.
    BATCH_STATUS run(const std::string& batch_text, std::string* progress_text) {
        write_file(dir + "/test.batch", batch_text);
        auto doc = make_doc();
        // A temporary file receives what CONSOLE_PROGRESS prints; it is rewound, read back whole
        // into progress_text, and removed by fclose.
        std::FILE* progress = std::tmpfile();
        BATCH_STATUS status =
            run_batch(*doc, dir + "/test.batch", report, CONSOLE_PROGRESS(progress));
        std::rewind(progress);
        progress_text->clear();
        for (int c; (c = std::fgetc(progress)) != EOF;)
            progress_text->push_back(static_cast<char>(c));
        std::fclose(progress);
        return status;
    }
};

// Batch lines count from 1 over CRLF and LF alike: 1 and 2 are comments, 4 is empty and 5 has one
// field, both bad; 6 names a missing sequence; 7 has no line end and still runs.
TEST_F(BatchRun, RendersEveryGoodLineAndReportsTheRest) {
    std::string progress;
    std::string text =
        "# briefings\r\n"
        "\t# indented comment\n" +
        dir + "\\out\\one " + dir + "/seq.kfs 5\r\n" + "\n" + "  lonely\n" + dir + "/out/two " +
        dir + "/missing.kfs\n" + dir + "/out/three " + dir + "\\seq.kfs";  // no line end
    EXPECT_EQ(run(text, &progress), BATCH_STATUS::some_failed);

    // Ten dots, one for each frame of seq.kfs.
    const std::string frames =
        "Precalculating animation ... Done! \n Rendering frames ..........Done! \n";
    // The missing sequence prints only its loading line, and names are echoed as written,
    // backslash included.
    EXPECT_EQ(progress, "Loading sequence: " + dir + "/seq.kfs\n" + frames +
                            "Loading sequence: " + dir + "/missing.kfs\n" +
                            "Loading sequence: " + dir + "\\seq.kfs\n" + frames);
    // p1 of 5 splits the first job's frames into two parts, so part1 exists and part2 does not.
    EXPECT_TRUE(exists(dir + "/out/one/part0.dat"));
    EXPECT_TRUE(exists(dir + "/out/one/part1.off"));
    EXPECT_FALSE(exists(dir + "/out/one/part2.off"));
    // A sequence that fails to load leaves no output folder behind.
    EXPECT_FALSE(exists(dir + "/out/two"));
    EXPECT_TRUE(exists(dir + "/out/three/part0.off"));

    // Bad lines are reported under a fixed heading followed by the line's own text, empty for the
    // blank line.
    ASSERT_GE(report.items.size(), 3u);
    EXPECT_EQ(report.items[0].file, dir + "/test.batch");
    EXPECT_EQ(report.items[0].line, 4);
    EXPECT_EQ(report.items[0].text, "Bad batchfile line:\n");
    EXPECT_EQ(report.items[1].line, 5);
    EXPECT_EQ(report.items[1].text, "Bad batchfile line:\nlonely");
    EXPECT_NE(report.items[2].format().find("missing.kfs"), std::string::npos)
        << report.items[2].format();
}

// Nothing a batch rendered before changes the bytes of a later line.
TEST_F(BatchRun, LaterLinesWriteTheSameFilesAsTheFirst) {
    // Five lines render seq.kfs with p1 of 5 into folders 1 to 5; part files of the first and the
    // fifth must match byte for byte.
    std::string progress, text;
    for (int n = 1; n <= 5; ++n)
        text += dir + "/out/" + std::to_string(n) + " " + dir + "/seq.kfs 5\n";
    ASSERT_EQ(run(text, &progress), BATCH_STATUS::done);
    for (int k = 0; k < 2; ++k) {
        for (const char* ext : {".dat", ".off"}) {
            std::string first = read_file(part_file_name(dir + "/out/1", k, ext));
            EXPECT_FALSE(first.empty());
            EXPECT_TRUE(first == read_file(part_file_name(dir + "/out/5", k, ext)))
                << "part" << k << ext;
        }
    }
}

// A typo in a template name is reported once per sequence and fails the
// line, though the briefing is written with that shape drawing nothing.
TEST_F(BatchRun, TemplateMissingFromTheSetFailsTheLine) {
    write_file(dir + "/typo.kfs",
               "TEMPLATE Trx\r\nTEMPLATE Tri\r\nTEMPLATE Trx\r\n"
               "1 0 255 0 1 10 10 60 10 10 60\r\n1 10 255 0 1 20 10 70 10 20 60\r\n\r\n");
    std::string progress;
    const std::string line = dir + "/out " + dir + "/typo.kfs\n";
    EXPECT_EQ(run(line + line, &progress), BATCH_STATUS::some_failed);
    ASSERT_EQ(report.items.size(), 2u);  // once for each of the two lines
    for (const auto& item : report.items) {
        EXPECT_EQ(item.file, dir + "/typo.kfs");
        EXPECT_EQ(item.line, 1);
        EXPECT_EQ(item.text, "template \"Trx\" is not in template.set; its shape draws nothing");
    }
    std::string problem;
    // 30 index lines, three shapes times ten frames: the Trx shapes keep their lines though they
    // draw nothing.
    EXPECT_EQ(read_index(part_file_name(dir + "/out", 0, ".off"), &problem).size(), 30u);
}

// A text drawn without a font leaves its shape drawing less: the line fails,
// though its briefing is written, and the report names the template.
TEST_F(BatchRun, AMissingFontFailsTheLineWithTheTemplatesName) {
    // A Label template that draws text; with NO_FONTS in scope no font is found, so the shape
    // draws less and the line fails.
    write_file(dir + "/template.set", std::string(kTestTemplates) +
                                          "\nTEMPLATE Label\n1\n\nP0 ZHABA P0 MOVETO P0 30 0 P + "
                                          "LINETO P0 0 30 P + LINETO P0 LINETO\n");
    write_file(dir + "/label.kfs",
               "TEMPLATE Label\r\n0 0 255 0 1 10 40\r\n0 5 255 0 1 20 40\r\n\r\n");
    std::string progress;
    {
        NO_FONTS none(dir);
        EXPECT_EQ(run(dir + "/out " + dir + "/label.kfs\n", &progress), BATCH_STATUS::some_failed);
    }
    ASSERT_EQ(report.items.size(), 1u);
    // The format chains batch file and line, then the sequence file, then the message.
    EXPECT_EQ(report.items[0].format(),
              dir + "/test.batch:1: " + dir +
                  "/label.kfs: template Label: no font found for the face \"Arial\"; its text is "
                  "not drawn");
    EXPECT_TRUE(exists(dir + "/out/part0.dat"));
}

// A file of comments alone is done, prints no progress and reports nothing.
TEST_F(BatchRun, CommentsAloneRenderNothing) {
    std::string progress;
    EXPECT_EQ(run("# nothing\n   # to do\n", &progress), BATCH_STATUS::done);
    EXPECT_EQ(progress, "");
    EXPECT_TRUE(report.items.empty());
}

// A UTF-8 byte order mark before the first field is skipped, so the folder made is "marked".
TEST_F(BatchRun, ByteOrderMarkIsNotPartOfTheFirstField) {
    std::string progress;
    EXPECT_EQ(run("\xEF\xBB\xBF" + dir + "/out/marked " + dir + "/seq.kfs\r\n", &progress),
              BATCH_STATUS::done);
    EXPECT_TRUE(exists(dir + "/out/marked/part0.dat"));
    EXPECT_TRUE(report.items.empty());
}

// While full is in scope, writes to part0.dat fail with ENOSPC.
TEST_F(BatchRun, FailedRenderingMakesTheRunFail) {
    ::mkdir((dir + "/full").c_str(), 0777);
    std::string progress;
    {
        FILE_FAULT full(FILE_STEP::write, ENOSPC, "part0.dat");
        EXPECT_EQ(run(dir + "/full " + dir + "/seq.kfs\n", &progress), BATCH_STATUS::some_failed);
    }
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, dir + "/full/part0.dat");
    // The line the dots would fill is ended, without "Done!", before the next
    // message (the full disk shows when the buffered masks are written).
    const std::string begun = "Loading sequence: " + dir +
                              "/seq.kfs\nPrecalculating animation ... Done! \n Rendering frames ";
    EXPECT_TRUE(progress.starts_with(begun)) << progress;
    // The dots line ends on a dot or on the blank after "frames", depending on how far rendering
    // got, then a line end.
    EXPECT_TRUE(progress.ends_with(".\n") || progress.ends_with(" \n")) << progress;
    EXPECT_EQ(progress.find("Done! \n", begun.size()), std::string::npos) << progress;
}

// Every report of a line's sequence, its folder and its render names the
// batch-file line it came from as well as its own file.
TEST_F(BatchRun, ReportsNameTheBatchLine) {
    // plain is an empty file, so the folder plain/out cannot be made.
    write_file(dir + "/plain", "");
    write_file(dir + "/typo.kfs",
               "TEMPLATE Trx\r\nTEMPLATE Tri\r\n"
               "1 0 255 0 1 10 10 60 10 10 60\r\n1 10 255 0 1 20 10 70 10 20 60\r\n\r\n");
    std::string progress;
    const std::string text = "# three lines that fail\n" + dir + "/out " + dir + "/missing.kfs\n" +
                             dir + "/plain/out " + dir + "/seq.kfs\n" + dir + "/out " + dir +
                             "/typo.kfs\n";
    EXPECT_EQ(run(text, &progress), BATCH_STATUS::some_failed);
    ASSERT_EQ(report.items.size(), 3u);
    const std::string batch = dir + "/test.batch";
    // origin holds "batch:line", while file names the file the problem is about.
    EXPECT_EQ(report.items[0].origin, batch + ":2");
    EXPECT_EQ(report.items[0].file, dir + "/missing.kfs");
    EXPECT_EQ(report.items[1].origin, batch + ":3");
    EXPECT_EQ(report.items[1].format(), batch + ":3: " + dir +
                                            "/plain/out: cannot create the folder: " + dir +
                                            "/plain: " + std::strerror(ENOTDIR));
    EXPECT_EQ(report.items[2].origin, batch + ":4");
    EXPECT_EQ(report.items[2].file, dir + "/typo.kfs");
    // A folder that cannot be made is not rendered into.
    EXPECT_EQ(progress,
              "Loading sequence: " + dir + "/missing.kfs\nLoading sequence: " + dir +
                  "/seq.kfs\nLoading sequence: " + dir + "/typo.kfs\n" +
                  "Precalculating animation ... Done! \n Rendering frames ..........Done! \n");
}

// What a window sees: which sequence of how many, and its frames.  A line
// that is not a job is not counted.
struct SEEN {
    // Compared through the defaulted ==, so each step is checked whole.
    BATCH_STAGE stage;
    int sequence, sequence_count, frames_done, frames_total;
    bool operator==(const SEEN&) const = default;
};

// steps.batch holds a comment, two jobs and a bad line between them; the bad line is not a job, so
// sequence_count is 2 and sequences number 0 and 1.
TEST_F(BatchRun, ProgressTellsTheSequenceAndItsFrames) {
    write_file(dir + "/steps.batch", "# jobs\n" + dir + "/out/a " + dir + "/seq.kfs\nbad\n" + dir +
                                         "/out/b " + dir + "/seq.kfs\n");
    auto doc = make_doc();
    std::vector<SEEN> seen;
    auto hook = [&](const BATCH_STEP& s) {
        seen.push_back({s.stage, s.sequence, s.sequence_count, s.frames_done, s.frames_total});
        EXPECT_EQ(s.job->sequence, dir + "/seq.kfs");
        return true;
    };
    EXPECT_EQ(run_batch(*doc, dir + "/steps.batch", report, hook), BATCH_STATUS::some_failed);
    // 14 steps per job: loading, rendering with the total unknown, 0 of 10 twice, then 1 to 10, so
    // at[8] is 5 of 10.
    ASSERT_EQ(seen.size(), 2 * 14u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const SEEN* at = &seen[k * 14];
        EXPECT_EQ(at[0], (SEEN{BATCH_STAGE::loading, k, 2, 0, kFramesNotKnown}));
        EXPECT_EQ(at[1], (SEEN{BATCH_STAGE::rendering, k, 2, 0, kFramesNotKnown}));
        EXPECT_EQ(at[2], (SEEN{BATCH_STAGE::rendering, k, 2, 0, 10}));
        EXPECT_EQ(at[8], (SEEN{BATCH_STAGE::rendering, k, 2, 5, 10}));
        EXPECT_EQ(at[13], (SEEN{BATCH_STAGE::rendering, k, 2, 10, 10}));
    }
}

// A cancel in the first sequence's frames ends the run: that render leaves
// no part file, and the second sequence is never loaded.
TEST_F(BatchRun, CancellingStopsTheRunAndItsRender) {
    write_file(dir + "/two.batch",
               dir + "/out/a " + dir + "/seq.kfs\n" + dir + "/out/b " + dir + "/seq.kfs\n");
    auto doc = make_doc();
    std::vector<BATCH_STAGE> stages;
    auto hook = [&](const BATCH_STEP& s) {
        stages.push_back(s.stage);
        // Returning false once three frames are done asks for the cancel.
        return !(s.stage == BATCH_STAGE::rendering && s.frames_done == 3);
    };
    EXPECT_EQ(run_batch(*doc, dir + "/two.batch", report, hook), BATCH_STATUS::cancelled);
    // The last stage is render_failed, and a single loading stage shows the second job never
    // started.
    EXPECT_EQ(stages.back(), BATCH_STAGE::render_failed);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), BATCH_STAGE::loading), 1);
    EXPECT_FALSE(exists(dir + "/out/a/part0.dat"));
    EXPECT_FALSE(exists(dir + "/out/a/part0.off"));
    EXPECT_FALSE(exists(dir + "/out/b"));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].text, "rendering cancelled");
}

TEST_F(Batch, BatchFileThatCannotBeOpenedIsReportedWithItsReason) {
    auto doc = make_doc();
    // A fifo that nobody writes: opening it to read would block, so run_batch must refuse it by
    // its file type.
    ASSERT_EQ(::mkfifo((dir + "/pipe.batch").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {dir + "/none.batch", std::strerror(ENOENT)},
        {dir, "is a folder, not a regular file"},
        // Nobody writes to the pipe: reading it would wait for good.
        {dir + "/pipe.batch", "is a named pipe, not a regular file"},
    };
    for (const auto& [file, reason] : cases) {
        report.items.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run_batch(*doc, file, report), BATCH_STATUS::cannot_open);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << file;
        ASSERT_EQ(report.items.size(), 1u);
        // The reason follows the name in parentheses: strerror for a missing file, the file type
        // otherwise.
        EXPECT_EQ(report.items[0].text, "Cannot open file: " + file + " (" + reason + ")");
    }
}

// A sequence that is a named pipe fails its line at once; the run goes on.
TEST_F(BatchRun, SequenceThatIsNoRegularFileFailsItsLine) {
    // The pipe is never written; the line must fail on the file type, and the next line still
    // renders.
    ASSERT_EQ(::mkfifo((dir + "/pipe.kfs").c_str(), 0600), 0);
    std::string progress;
    EXPECT_EQ(run(dir + "/out/a " + dir + "/pipe.kfs\n" + dir + "/out/b " + dir + "/seq.kfs\n",
                  &progress),
              BATCH_STATUS::some_failed);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].format(),
              dir + "/test.batch:1: " + dir +
                  "/pipe.kfs: cannot open sequence file: is a named pipe, not a regular file");
    EXPECT_FALSE(exists(dir + "/out/a"));
    EXPECT_TRUE(exists(dir + "/out/b/part0.dat"));
}

}  // namespace
