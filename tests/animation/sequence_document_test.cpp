#include "animation/sequence_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation_fixture.h"

namespace {

TEST(SequenceDocument, FreshDocumentIsEmpty) {
    TempDir dir;
    write_file(dir.file("template.set"), "TEMPLATE Dot\n1\n\n\n");
    write_file(dir.file("strlng.ini"), "");
    COLLECTING_REPORT report;
    SEQUENCE_DOCUMENT doc(report, dir.file("template.set"), dir.file("strlng.ini"));
    EXPECT_TRUE(report.items.empty());
    EXPECT_EQ(doc.templates.by_name.count("Dot"), 1u);
    EXPECT_TRUE(doc.shapes.empty());
    EXPECT_TRUE(doc.template_names.empty());
    EXPECT_EQ(doc.shape_count, 0);
    EXPECT_EQ(doc.selected, 0);
    EXPECT_EQ(doc.current_frame, 0);
    EXPECT_FALSE(doc.animator);
    EXPECT_FALSE(doc.batch);
    EXPECT_EQ(doc.frames.size(), 0);
    EXPECT_EQ(doc.report, &report);
}

TEST(SequenceDocument, MissingFilesAreReportedInOrderAndLeaveItUsable) {
    TempDir dir;
    COLLECTING_REPORT report;
    SEQUENCE_DOCUMENT doc(report, dir.file("template.set"), dir.file("strlng.ini"));
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].text, "Error loading template file");
    EXPECT_EQ(report.items[1].text, "Error loading string file");
    EXPECT_TRUE(doc.templates.by_name.empty());
    FSHAPE& s = doc.append_shape("Anything");
    EXPECT_EQ(s.slot_count(), 0);
}

class Document : public ::testing::Test {
  protected:
    TempDir dir;
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;

    void SetUp() override {
        write_file(dir.file("template.set"), "TEMPLATE Arrow\n2\n\n\nTEMPLATE Dot\n1\n\n\n");
        doc = std::make_unique<SEQUENCE_DOCUMENT>(report, dir.file("template.set"),
                                                  dir.file("strlng.ini"));
    }
};

TEST_F(Document, AppendingAShapeKeepsTheListsAligned) {
    FSHAPE& a = doc->append_shape("Arrow");
    FSHAPE& d = doc->append_shape("Dot");
    EXPECT_EQ(doc->shape_count, 2);
    EXPECT_EQ(doc->template_names, (std::vector<std::string>{"Arrow", "Dot"}));
    EXPECT_EQ(doc->shapes[0].get(), &a);
    EXPECT_EQ(doc->shapes[1].get(), &d);
    EXPECT_EQ(a.slot_count(), 2);
    EXPECT_EQ(a.tpl, &doc->templates.lookup("Arrow"));
    EXPECT_EQ(a.get_colour(), 255);
    EXPECT_EQ(a.get_width(), 0);
    EXPECT_EQ(a.get_alpha(), 1.0);
}

TEST_F(Document, EmptyingKeepsTemplatesAnimatorAndViewState) {
    doc->append_shape("Arrow");
    doc->frames.add(0, 8, make_key(1, 0, 1, {{1, 1}, {2, 2}}));
    doc->frames.playing = true;
    doc->selected = -1;
    doc->current_frame = 4;
    doc->batch = true;
    FRAME_ANIMATOR& built = doc->rebuild_animator();
    doc->empty();
    EXPECT_EQ(doc->frames.size(), 0);
    EXPECT_EQ(doc->frames.last_frame, 0);
    EXPECT_FALSE(doc->frames.playing);
    EXPECT_TRUE(doc->shapes.empty());
    EXPECT_TRUE(doc->template_names.empty());
    EXPECT_EQ(doc->shape_count, 0);
    EXPECT_EQ(doc->selected, 0);
    EXPECT_EQ(doc->current_frame, 4);
    EXPECT_TRUE(doc->batch);
    EXPECT_EQ(doc->animator.get(), &built);
    EXPECT_EQ(doc->templates.by_name.count("Arrow"), 1u);
}

TEST_F(Document, AnimatorIsReplaced) {
    doc->append_shape("Dot");
    doc->frames.add(0, 0, make_key(1, 0, 1, {{1, 1}}));
    doc->frames.add(0, 6, make_key(1, 0, 1, {{7, 1}}));
    FRAME_ANIMATOR& first = doc->rebuild_animator();
    EXPECT_EQ(first.frame_count, 6);
    EXPECT_EQ(first.shape_count, 1);
    doc->replace_animator(std::make_unique<FRAME_ANIMATOR>(doc->templates, doc->template_names,
                                                           doc->frames, doc->shape_count));
    ASSERT_TRUE(doc->animator);
    doc->animator->current = 3;
    EXPECT_EQ(doc->animator->shape_at(0).get_point(0), PNT(4, 1));
    doc->replace_animator(nullptr);
    EXPECT_FALSE(doc->animator);
}

}  // namespace
