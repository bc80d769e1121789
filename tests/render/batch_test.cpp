#include "render/batch.h"

#include <gtest/gtest.h>

#include <climits>

#include "animation/sequence_file.h"
#include "render/briefing.h"
#include "render_fixture.h"

namespace {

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
    EXPECT_EQ(native_path("out\\brief1/a"), "out/brief1/a");
    EXPECT_EQ(strip_leading_blanks(" \t #x "), "#x ");
}

using Batch = ScratchFolder;

TEST_F(Batch, MakesNestedFoldersWithEitherSeparator) {
    make_folders(dir + "/a/b/c");
    EXPECT_TRUE(is_folder(dir + "/a/b/c"));
    make_folders(dir + "/a/b/c");  // existing folders are no error
    make_folders(dir + "/x\\y\\z");
    EXPECT_TRUE(is_folder(dir + "/x/y/z"));
    make_folders(dir + "/trailing/");
    EXPECT_TRUE(is_folder(dir + "/trailing"));
}

class BatchRun : public ScratchFolder {
  protected:
    // A two-shape sequence of 10 frames, saved as dir/seq.kfs.
    void SetUp() override {
        ScratchFolder::SetUp();
        auto doc = make_doc();
        doc->append_shape("Tri");
        doc->frames.add(0, 0, key({{10, 10}, {60, 10}, {10, 60}}));
        doc->frames.add(0, 10, key({{20, 10}, {70, 10}, {20, 60}}));
        ASSERT_TRUE(write_sequence(*doc, dir + "/seq.kfs"));
    }

    BATCH_STATUS run(const std::string& batch_text, std::string* progress_text) {
        write_file(dir + "/test.batch", batch_text);
        auto doc = make_doc();
        std::FILE* progress = std::tmpfile();
        BATCH_STATUS status = run_batch(*doc, dir + "/test.batch", report, progress);
        EXPECT_TRUE(doc->batch);
        std::rewind(progress);
        progress_text->clear();
        for (int c; (c = std::fgetc(progress)) != EOF;)
            progress_text->push_back(static_cast<char>(c));
        std::fclose(progress);
        return status;
    }
};

TEST_F(BatchRun, RendersEveryGoodLineAndReportsTheRest) {
    std::string progress;
    std::string text =
        "# briefings\r\n"
        "\t# indented comment\n" +
        dir + "\\out\\one " + dir + "/seq.kfs 5\r\n" + "\n" + "  lonely\n" + dir + "/out/two " +
        dir + "/missing.kfs\n" + dir + "/out/three " + dir + "\\seq.kfs";  // no line end
    EXPECT_EQ(run(text, &progress), BATCH_STATUS::some_failed);

    const std::string frames =
        "Precalculating animation ... Done! \n Rendering frames ..........Done! \n";
    EXPECT_EQ(progress, "Loading sequence: " + dir + "/seq.kfs\n" + frames +
                            "Loading sequence: " + dir + "/missing.kfs\n" +
                            "Loading sequence: " + dir + "\\seq.kfs\n" + frames);
    EXPECT_TRUE(exists(dir + "/out/one/part0.dat"));
    EXPECT_TRUE(exists(dir + "/out/one/part1.off"));
    EXPECT_FALSE(exists(dir + "/out/one/part2.off"));
    EXPECT_FALSE(exists(dir + "/out/two"));
    EXPECT_TRUE(exists(dir + "/out/three/part0.off"));

    ASSERT_GE(report.items.size(), 3u);
    EXPECT_EQ(report.items[0].file, dir + "/test.batch");
    EXPECT_EQ(report.items[0].line, 4);
    EXPECT_EQ(report.items[0].text, "Bad batchfile line:\n");
    EXPECT_EQ(report.items[1].line, 5);
    EXPECT_EQ(report.items[1].text, "Bad batchfile line:\nlonely");
    EXPECT_NE(report.items[2].format().find("missing.kfs"), std::string::npos)
        << report.items[2].format();
}

TEST_F(BatchRun, CommentsAloneRenderNothing) {
    std::string progress;
    EXPECT_EQ(run("# nothing\n   # to do\n", &progress), BATCH_STATUS::done);
    EXPECT_EQ(progress, "");
    EXPECT_TRUE(report.items.empty());
}

TEST_F(BatchRun, ByteOrderMarkIsNotPartOfTheFirstField) {
    std::string progress;
    EXPECT_EQ(run("\xEF\xBB\xBF" + dir + "/out/marked " + dir + "/seq.kfs\r\n", &progress),
              BATCH_STATUS::done);
    EXPECT_TRUE(exists(dir + "/out/marked/part0.dat"));
    EXPECT_TRUE(report.items.empty());
}

TEST_F(BatchRun, FailedRenderingMakesTheRunFail) {
    write_file(dir + "/plain", "");
    std::string progress;
    EXPECT_EQ(run(dir + "/plain/out " + dir + "/seq.kfs\n", &progress), BATCH_STATUS::some_failed);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].file, dir + "/plain/out/part0.dat");
}

TEST_F(Batch, MissingBatchFileIsReported) {
    auto doc = make_doc();
    EXPECT_EQ(run_batch(*doc, dir + "/none.batch", report, nullptr), BATCH_STATUS::cannot_open);
    EXPECT_EQ(run_batch(*doc, dir, report, nullptr), BATCH_STATUS::cannot_open);  // a folder
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].text.rfind("Cannot open file: " + dir + "/none.batch", 0), 0u)
        << report.items[0].text;
}

}  // namespace
