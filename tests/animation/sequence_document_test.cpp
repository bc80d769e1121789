/*
 * Checks SEQUENCE_DOCUMENT. When it is built, it loads a template file and a string file and
 * reports failures to a COLLECTING_REPORT. It keeps its shapes, one template name per shape, and a
 * FRAME_MAP of keyframes in step. add_shape, copy_shape and remove_shape change these together.
 * empty clears shapes and keyframes but keeps the loaded template library. build_animator makes a
 * FRAME_ANIMATOR from the document and leaves the document's own shapes unposed. Every test writes
 * its files into its own TempDir.
 */
#include "animation/sequence_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "animation/pose.h"
#include "animation_fixture.h"

namespace {

TEST(SequenceDocument, FreshDocumentIsEmpty) {
    TempDir dir;
    // One template with one slot. The string file may be empty and still loads without a report.
    write_file(dir.file("template.set"), "TEMPLATE Dot\n1\n\n\n");
    write_file(dir.file("strlng.ini"), "");
    COLLECTING_REPORT report;
    SEQUENCE_DOCUMENT doc(report, dir.file("template.set"), dir.file("strlng.ini"));
    EXPECT_TRUE(report.items.empty());
    EXPECT_EQ(doc.templates.by_name.count("Dot"), 1u);
    EXPECT_EQ(doc.shape_count(), 0);
    EXPECT_EQ(doc.frames.size(), 0);
}

TEST(SequenceDocument, MissingFilesAreReportedInOrderAndLeaveItUsable) {
    TempDir dir;
    COLLECTING_REPORT report;
    // Neither file exists. The template error is reported before the string error, each ending in
    // the system's reason.
    SEQUENCE_DOCUMENT doc(report, dir.file("template.set"), dir.file("strlng.ini"));
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].text, "Error loading template file: No such file or directory");
    EXPECT_EQ(report.items[1].text, "Error loading string file: No such file or directory");
    EXPECT_TRUE(doc.templates.by_name.empty());
    // With an empty library, an unknown name still gives a shape, one with no slots.
    FSHAPE& s = doc.add_shape("Anything");
    EXPECT_EQ(s.slot_count(), 0);
}

class Document : public ::testing::Test {
  protected:
    TempDir dir;
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;

    void SetUp() override {
        // Arrow has two slots and Dot one. The string file is never written, and these tests do
        // not look at the report.
        write_file(dir.file("template.set"), "TEMPLATE Arrow\n2\n\n\nTEMPLATE Dot\n1\n\n\n");
        doc = std::make_unique<SEQUENCE_DOCUMENT>(report, dir.file("template.set"),
                                                  dir.file("strlng.ini"));
    }
};

TEST_F(Document, AddingAShapeKeepsTheListsAligned) {
    FSHAPE& a = doc->add_shape("Arrow");
    FSHAPE& d = doc->add_shape("Dot");
    EXPECT_EQ(doc->shape_count(), 2);
    // template_names lists one name per shape, in shape order.
    EXPECT_EQ(doc->template_names(), (std::vector<std::string>{"Arrow", "Dot"}));
    EXPECT_EQ(doc->template_name(1), "Dot");
    EXPECT_EQ(&doc->shape(0), &a);
    EXPECT_EQ(&doc->shape(1), &d);
    EXPECT_EQ(a.slot_count(), 2);
    EXPECT_EQ(a.tpl, &doc->templates.lookup("Arrow"));
    // A new shape starts with the default key's attributes: colour 255, width 0, alpha 1.
    EXPECT_EQ(a.get_colour(), 255);
    EXPECT_EQ(a.get_width(), 0);
    EXPECT_EQ(a.get_alpha(), 1.0);
}

TEST_F(Document, EmptyingKeepsTemplates) {
    doc->add_shape("Arrow");
    doc->frames.add(0, 8, make_key(1, 0, 1, {{1, 1}, {2, 2}}));
    // Shapes and keyframes go, and last_frame returns to 0. The loaded templates stay, so shapes
    // can be added again at once.
    doc->empty();
    EXPECT_EQ(doc->frames.size(), 0);
    EXPECT_EQ(doc->frames.last_frame, 0);
    EXPECT_EQ(doc->shape_count(), 0);
    EXPECT_TRUE(doc->template_names().empty());
    EXPECT_EQ(doc->templates.by_name.count("Arrow"), 1u);
}

// Each render and playback builds its own animator from the document.
TEST_F(Document, AnimatorsAreBuiltFromTheDocument) {
    doc->add_shape("Dot");
    doc->frames.add(0, 0, make_key(1, 0, 1, {{1, 1}}));
    doc->frames.add(0, 6, make_key(1, 0, 1, {{7, 1}}));
    // Keys at frames 0 and 6 give a frame_count of 6, the number of the last keyframe.
    const std::unique_ptr<FRAME_ANIMATOR> animator = build_animator(*doc);
    EXPECT_EQ(animator->frame_count, 6);
    EXPECT_EQ(animator->shape_count, 1);
    // Frame 3 is halfway: x goes 1 -> 7 and lands at 4, while y stays 1.
    animator->current = 3;
    EXPECT_EQ(animator->shape_at(0).get_point(0), PNT(4, 1));
    EXPECT_EQ(doc->shape(0).get_point(0), PNT(0, 0));  // the document's shape is not posed
}

// Three shapes with keyframes, the middle one's template different.
class ShapeList : public Document {
  protected:
    void SetUp() override {
        Document::SetUp();
        doc->add_shape("Dot");
        doc->add_shape("Arrow");
        doc->add_shape("Dot");
        // Shape 0 has a key at 0, shape 1 at 5, and shape 2 at 7 and 40, so the last frame is 40.
        doc->frames.add(0, 0, make_key(10, 0, 1, {{1, 1}}));
        doc->frames.add(1, 5, make_key(11, 0, 1, {{2, 2}, {3, 3}}));
        doc->frames.add(2, 7, make_key(12, 0, 1, {{4, 4}}));
        doc->frames.add(2, 40, make_key(13, 0, 1, {{5, 5}}));
    }
};

TEST_F(ShapeList, RemovingAShapeTakesItsKeysAndRenumbersTheLaterOnes) {
    FSHAPE* last = &doc->shape(2);
    // Removing shape 1 takes its key at 5, and shape 2's keys at 7 and 40 move to shape 1. The
    // shape object itself is kept, so its address does not change.
    doc->remove_shape(1);
    ASSERT_EQ(doc->shape_count(), 2);
    EXPECT_EQ(doc->template_names(), (std::vector<std::string>{"Dot", "Dot"}));
    EXPECT_EQ(&doc->shape(1), last);
    EXPECT_EQ(doc->frames.size(), 3);
    EXPECT_EQ(doc->frames.get(0, 0).colour, 10);
    EXPECT_EQ(doc->frames.get(1, 7).colour, 12);
    EXPECT_EQ(doc->frames.get(1, 40).colour, 13);
    EXPECT_FALSE(doc->frames.has_keys(2));
    EXPECT_EQ(doc->frames.last_frame, 40);

    doc->remove_shape(1);  // the last one, with the largest frame
    EXPECT_EQ(doc->shape_count(), 1);
    EXPECT_EQ(doc->frames.size(), 1);
    EXPECT_EQ(doc->frames.last_frame, 40);  // the animation keeps its length

    // Indices below zero, or at or past the shape count, are ignored and leave shapes and keys
    // untouched.
    for (int outside : {-1, 1, 5}) doc->remove_shape(outside);
    EXPECT_EQ(doc->shape_count(), 1);
    EXPECT_EQ(doc->frames.size(), 1);
}

// The copy lies exactly over its source: every slot, relative ones too, and
// the attributes; it has no keyframes of its own.
TEST_F(ShapeList, CopyIsPosedLikeItsSourceWithoutKeyframes) {
    FSHAPE_TPL& tpl = doc->templates.lookup("Arrow");
    tpl.slots[1].kind = PTR;  // slot 1 placed relative to slot 0
    tpl.slots[1].from = 0;
    // The new shape is added as shape 3 after the fixture's three and posed directly, without any
    // keyframe.
    FSHAPE& source = doc->add_shape("Arrow");
    apply_key(source, make_key(0x123456, 6, 0.5, {{30, 40}, {70, 20}}));
    const int keys = doc->frames.size();

    // The copy is appended as shape 4 and shares its source's template.
    FSHAPE& copy = doc->copy_shape(3);
    ASSERT_EQ(doc->shape_count(), 5);
    EXPECT_EQ(&doc->shape(4), &copy);
    EXPECT_EQ(doc->template_name(4), "Arrow");
    EXPECT_EQ(copy.tpl, source.tpl);
    EXPECT_EQ(copy.snapshot().points, source.snapshot().points);
    EXPECT_EQ(copy.get_colour(), 0x123456);
    EXPECT_EQ(copy.get_width(), 6);
    EXPECT_EQ(copy.get_alpha(), 0.5);
    EXPECT_FALSE(doc->frames.has_keys(4));
    EXPECT_EQ(doc->frames.size(), keys);

    copy.set_point(0, 100, 100);  // the copy's slot 1 follows the copy's slot 0 only
    EXPECT_EQ(source.get_point(1), PNT(70, 20));
    EXPECT_NE(copy.get_point(1), PNT(70, 20));
}

// A parameter in a plain slot keeps its fraction in the copy, though a key
// would store it truncated.
TEST_F(ShapeList, CopyTakesTheParametersAsTheyAre) {
    make_template(doc->templates, "Bar", 2, 1);  // one point, one parameter
    FSHAPE& source = doc->add_shape("Bar");
    source.set_point(0, 10, 10);
    // The copy must return 0.625 exactly, and its point as set.
    source.set_param(0, 0.625);
    FSHAPE& copy = doc->copy_shape(doc->shape_count() - 1);
    EXPECT_EQ(copy.get_param(0), 0.625);
    EXPECT_EQ(copy.get_point(0), PNT(10, 10));
}

}  // namespace
