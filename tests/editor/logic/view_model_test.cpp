/*
 * Drives a VIEW_MODEL without a window, through the ViewModel fixture whose FakeHost records
 * repaints, parameter bars and timers. The tests check the empty start, the handle marks drawn on
 * the selected shape, painting into a three-byte picture over an optional background, and errors
 * from templates that fail while drawing. They also check the pointer rules: which point a press
 * grabs, how point and shape drags move points, and when a release stores into a keyframe. Finally
 * they cover the parameter bars, selection cycling, the start-up trial of the templates, and a
 * refused outline told once.
 */
#include "editor/logic/view_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/logic/template_trial.h"
#include "editor/logic/view_paint.h"
#include "view_model_fixture.h"

namespace {

// The blue, green and red bytes at (x, y).
std::vector<int> pixel(const IMAGE& picture, int x, int y) {
    // Three bytes per pixel from the start of row y, so x is scaled by 3.
    const uint8_t* p = picture.row(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

}  // namespace

// A fresh model has read the templates, reported nothing, holds no shape and grabs no point (-1).
TEST_F(ViewModel, StartsEmptyWithTheTemplatesRead) {
    EXPECT_TRUE(report.items.empty());
    EXPECT_EQ(model.doc.shape_count(), 0);
    EXPECT_EQ(model.selected, 0);
    EXPECT_EQ(model.drag_point, -1);
    EXPECT_FALSE(model.dragging());
    EXPECT_EQ(model.doc.templates.by_name.count("Bars"), 1u);
}

// Each edge is the coordinate plus or minus 8, truncated towards zero: 10.9 gives 2 and 18, and
// -3.5 gives trunc(-11.5) = -11 and trunc(4.5) = 4.
TEST(HandleMark, TruncatesEveryCoordinateTowardsZero) {
    HANDLE_MARK a = handle_mark({10.9, 20.9});
    EXPECT_EQ(a.left, 2);
    EXPECT_EQ(a.top, 12);
    EXPECT_EQ(a.right, 18);
    EXPECT_EQ(a.bottom, 28);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);
    HANDLE_MARK b = handle_mark({-3.5, 5});
    EXPECT_EQ(b.left, -11);
    EXPECT_EQ(b.right, 4);
    EXPECT_EQ(b.x, -3);
    HANDLE_MARK far = handle_mark({1e300, -1e300});  // off the view, no overflow
    EXPECT_GT(far.left, 100000);
    EXPECT_LT(far.top, -100000);
}

TEST_F(ViewModel, HandlesOnlyOnTheSelectedShapesControlPoints) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));
    keyed("Bars", key_at({{100, 100}, {150, 140}, {0.5, 0}, {0.25, 0}}));
    model.selected = 1;
    // Box is shape 0; only Bars, the selected shape, gets marks.
    std::vector<HANDLE_MARK> marks = handle_marks(model.doc, model.selected);
    ASSERT_EQ(marks.size(), 2u);  // two points; the scalar slots get none
    EXPECT_EQ(marks[1].x, 150);
    model.selected = -1;  // as while playing
    EXPECT_TRUE(handle_marks(model.doc, model.selected).empty());
}

TEST_F(ViewModel, PaintsBlackThenShapesInColourAndOpacity) {
    IMAGE picture;
    model.paint(picture, 300, 200);
    // Width 300 gives 900 bytes a row; width 301 gives 903, padded to 904, a multiple of 4.
    EXPECT_EQ(picture.rowstride, 900);
    for (uint8_t byte : picture.pixels) ASSERT_EQ(byte, 0) << "an empty view is black";

    keyed("Box", key_at({{10, 10}, {110, 60}}, 0x3366FF));       // red FF, green 66, blue 33
    keyed("Box", key_at({{60, 20}, {160, 90}}, 0xFF0000, 0.5));  // blue over half of it
    model.paint(picture, 301, 200);
    EXPECT_EQ(picture.rowstride, 904);
    // The colour's low byte is red, and the picture stores blue, green, red.
    EXPECT_EQ(pixel(picture, 30, 30), (std::vector<int>{0x33, 0x66, 0xFF}));
    EXPECT_EQ(pixel(picture, 200, 150), (std::vector<int>{0, 0, 0}));
    // Alpha 0.5 blends with 127 of 255: blue over black, then blue over the red box.
    EXPECT_EQ(pixel(picture, 140, 80), (std::vector<int>{127, 0, 0}));
    std::vector<int> over = pixel(picture, 80, 40);
    // The blend moves each byte 127/255 of the way to the new colour: blue rises from 0x33 towards
    // 0xFF, and red falls from 0xFF to about 128.
    EXPECT_NEAR(over[0], 0x33 + (0xFF - 0x33) * 127 / 255, 1);
    EXPECT_NEAR(over[2], 0xFF - 0xFF * 127 / 255, 1);
}

TEST_F(ViewModel, BackgroundLiesAtTheTopLeftUnscaledAndCut) {
    auto bg = std::make_unique<IMAGE>();
    bg->init(100, 50, 3, padded_rowstride(100));
    std::fill(bg->pixels.begin(), bg->pixels.end(), 200);
    model.set_background(std::move(bg));
    // Setting a background asks the host for a repaint.
    EXPECT_TRUE(host.took_repaint());
    IMAGE picture;
    model.paint(picture, 300, 200);
    // The map covers columns 0 to 99 and rows 0 to 49; the pixel just past either edge stays
    // black.
    EXPECT_EQ(pixel(picture, 99, 49), (std::vector<int>{200, 200, 200}));
    EXPECT_EQ(pixel(picture, 100, 49), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pixel(picture, 99, 50), (std::vector<int>{0, 0, 0}));
    model.paint(picture, 60, 30);  // a view smaller than the map shows its corner
    EXPECT_EQ(pixel(picture, 59, 29), (std::vector<int>{200, 200, 200}));
}

TEST_F(ViewModel, TemplateErrorWhilePaintingKeepsPaintingAndIsReturned) {
    keyed("Broken", key_at({{10, 10}, {100, 10}, {10, 100}}));
    keyed("Box", key_at({{150, 10}, {200, 60}}));
    IMAGE picture;
    // One error for the failing shape, named by its template, while every shape is still painted.
    std::vector<EVAL_ERROR> errors = model.paint(picture, 300, 200);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].template_name, "Broken");
    EXPECT_FALSE(errors[0].message.empty());
    EXPECT_EQ(pixel(picture, 30, 30)[2], 255) << "the broken shape draws what it appended";
    EXPECT_EQ(pixel(picture, 170, 30)[2], 255) << "the next shape still draws";
}

TEST_F(ViewModel, PressGrabsTheLowestPointWithinEightPixels) {
    struct Case {
        int x, y;
        int grabbed;
    } cases[] = {
        {108, 100, 0},  // exactly 8 away: grabbed
        {94, 94, -1},   // about 8.49 away: the whole shape instead
        {104, 100, 0},  // 1 from point 1 but within reach of point 0, which wins
        {200, 200, -1},
    };
    // Distances are measured from the truncated point (100, 100): (108, 100) is 8 away and
    // grabbed, and (94, 94) is about 8.49 away, so the press grabs the shape instead.
    keyed("Box", key_at({{100.7, 100.9}, {103, 100}}));
    for (const Case& c : cases) {
        model.press(c.x, c.y);
        EXPECT_EQ(model.drag_point, c.grabbed) << c.x << "," << c.y;
        // The press position is kept as the anchor whether a point or the shape was grabbed.
        EXPECT_EQ(model.drag_anchor_x, c.x);
        model.release();
    }
}

TEST_F(ViewModel, DraggingAPointMovesItToThePointerAndRepaintsEachMove) {
    keyed("Box", key_at({{100, 100}, {150, 150}}));
    model.press(102, 98);
    // Clears the repaint flag, so the checks below see only what each move asks for.
    host.took_repaint();
    model.move(120, 90);
    EXPECT_TRUE(host.took_repaint());
    model.move(121, 91);
    EXPECT_TRUE(host.took_repaint());
    EXPECT_EQ(model.doc.shape(0).get_point(0).x, 121);
    EXPECT_EQ(model.doc.shape(0).get_point(0).y, 91);
    model.release();
    EXPECT_FALSE(model.dragging());
    // Frame 0 is the current frame and holds a key, so the release writes the dragged point into
    // it.
    EXPECT_EQ(model.doc.frames.get(0, 0).points[0].x, 121) << "released on its keyframe: stored";
    model.move(10, 10);
    EXPECT_EQ(model.doc.shape(0).get_point(0).x, 121) << "no drag after the release";
}

TEST_F(ViewModel, DraggingTheShapeMovesEveryControlPointButNoParameter) {
    keyed("Bars", key_at({{100, 100}, {150, 150}, {0.5, 0}, {0.25, 0}}));
    model.press(300, 300);
    model.move(305, 297);
    model.move(310, 295);
    // The two moves add up to (+10, -5) from the press, applied to both points alike.
    EXPECT_EQ(model.doc.shape(0).get_point(0).x, 110);
    EXPECT_EQ(model.doc.shape(0).get_point(0).y, 95);
    EXPECT_EQ(model.doc.shape(0).get_point(1).x, 160);
    EXPECT_EQ(model.doc.shape(0).get_point(1).y, 145);
    EXPECT_EQ(model.doc.shape(0).get_param(0), 0.5);
    EXPECT_EQ(model.doc.shape(0).get_param(1), 0.25);
}

TEST_F(ViewModel, NothingIsDraggedWithoutKeyframesOrWhilePlaying) {
    FSHAPE& s = model.doc.add_shape("Box");
    apply_key(s, key_at({{100, 100}, {150, 150}}));
    model.press(100, 100);
    EXPECT_FALSE(model.dragging()) << "a shape gets dragged only once it has a keyframe";
    // The snapshot stored at frame 0 makes the shape draggable; playing and then stopping decide
    // the rest.
    model.doc.frames.add(0, 0, s.snapshot());
    model.animate();
    ASSERT_TRUE(model.playing());
    model.press(100, 100);
    EXPECT_FALSE(model.dragging());
    model.stop();
    model.press(100, 100);
    EXPECT_TRUE(model.dragging());
}

TEST_F(ViewModel, ReleaseStoresOnlyIntoAKeyframeAtTheCurrentFrame) {
    keyed("Box", key_at({{100, 100}, {150, 150}}));
    model.current_frame = 5;  // not a keyframe
    model.press(100, 100);
    model.move(40, 40);
    model.release();
    // No key is created at frame 5, and the key at frame 0 keeps the point where it was.
    EXPECT_FALSE(model.doc.frames.contains(0, 5));
    EXPECT_EQ(model.doc.frames.get(0, 0).points[0].x, 100);
}

TEST_F(ViewModel, ParameterBarSetsTheParameterAndCommitsIt) {
    keyed("Bars", key_at({{100, 100}, {150, 150}, {0.2509, 0}, {0, 0}}));
    model.sync_view();
    ASSERT_EQ(host.builds.size(), 1u);
    // A bar shows its parameter times 1000, truncated: 0.2509 shows at 250.
    EXPECT_EQ(host.builds[0], (std::vector<int>{250, 0}));  // two bars, 0.2509 shows at 250
    model.param_scroll(1, 250);
    EXPECT_EQ(model.doc.shape(0).get_param(1), 0.25);
    // The new value goes both into the shape and into the key at the current frame, where
    // parameter 1 is the x of slot 3.
    EXPECT_EQ(model.doc.frames.get(0, 0).points[3].x, 0.25);
    EXPECT_TRUE(host.took_repaint());
    model.selected = -1;
    model.param_scroll(1, 500);  // no shape selected: nothing
    EXPECT_EQ(model.doc.shape(0).get_param(1), 0.25);
}

TEST_F(ViewModel, SyncViewRebuildsBarsWhenTheSelectionChanges) {
    keyed("Bars", key_at({{1, 1}, {2, 2}, {0.1, 0}, {0.2, 0}}));
    keyed("Bars", key_at({{1, 1}, {2, 2}, {0.3, 0}, {0.4, 0}}));
    keyed("Box", key_at({{1, 1}, {2, 2}}));
    model.sync_view();
    // sync_view rebuilds the bars only when the selection changed since the last build.
    model.sync_view();  // unchanged: the bars stay
    EXPECT_EQ(host.builds.size(), 1u);
    model.shape_next();  // same template, another shape: rebuilt
    ASSERT_EQ(host.builds.size(), 2u);
    EXPECT_EQ(host.builds[1], (std::vector<int>{300, 400}));
    model.shape_next();
    // Box has no parameters: it gets an empty build and the bar count drops to 0.
    EXPECT_EQ(host.builds.back(), std::vector<int>{});
    EXPECT_EQ(model.bar_count, 0);
    model.selected = -1;
    model.sync_view();
    // With no selection the bars are removed, not rebuilt empty.
    EXPECT_EQ(host.removals, 1);
}

TEST_F(ViewModel, ShapeNextCyclesAndRepaints) {
    model.shape_next();  // no shapes: nothing
    EXPECT_EQ(model.selected, 0);
    EXPECT_TRUE(host.builds.empty());
    for (int i = 0; i < 3; ++i) model.doc.add_shape("Box");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        model.shape_next();
        seen.push_back(model.selected);
        EXPECT_TRUE(host.took_repaint()) << "the handles move to shape " << model.selected;
    }
    // Starting from 0, the selection wraps after the last shape.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    model.selected = -1;
    model.shape_next();
    // From no selection, shape_next selects shape 0.
    EXPECT_EQ(model.selected, 0);
}

// A template that fails only when drawn is told at start-up, once.
TEST_F(ViewModel, TemplatesThatFailWhenDrawnAreFoundAtStartUp) {
    // Each template is drawn once at start-up; only Broken fails, and it fails only when drawn.
    const std::vector<REPORT_ITEM> problems =
        template_trial_problems(model.doc.templates, "template.set");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "template.set");
    // rfind from position 0 checks a prefix: the text must begin with the template's name.
    EXPECT_EQ(problems[0].text.rfind("template \"Broken\": ", 0), 0u) << problems[0].text;
    EXPECT_NE(problems[0].text.find("(when drawn)"), std::string::npos);
}

// A shape whose outline the rasteriser refuses is told once, in the words a
// render uses, however often it is painted (as a ghost too), and its ghost is
// not traced.
TEST_F(ViewModel, PaintingTellsOfARefusedOutlineOnce) {
    // A line drawn three times over: six edges lying on one another.
    FSHAPE_TPL& lines = model.doc.templates.lookup("Lines");
    // Lines is given one point slot and code that draws the same closed line three times, so its
    // outline has six edges lying on one another.
    lines.define_slots(1, 1, "");
    lines.set_code("[ 5,5,6 9,9,2 ] T= T POLYDRAW T POLYDRAW T POLYDRAW");
    keyed("Lines", key_at({{40, 30}}));
    // A ghost of the same shape, so the refused outline is met twice in one paint.
    const std::vector<GHOST> ghosts = {{0, key_at({{40, 30}}), kGhostBeforeColour}};
    IMAGE picture;
    const std::vector<EVAL_ERROR> errors =
        paint_view(model.doc, nullptr, picture, {0, 0, 64, 64}, ghosts);
    // Met by both the shape and its ghost, yet told only once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].template_name, "Lines");
    EXPECT_EQ(errors[0].message.text(),
              "the outline has 6 edges lying on one another, more than the 4 a shape may have; "
              "the shape draws nothing");
    // Every pixel stays black: neither the shape nor its ghost draws anything, and the ghost is
    // not traced.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(pixel(picture, x, y), (std::vector<int>{0, 0, 0}));
}
