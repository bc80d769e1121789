// The timeline without a window: where rows, frames and marks stand at any
// zoom and scroll, and the editing it asks of the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/sequence_file.h"
#include "editor/logic/timeline_layout.h"
#include "view_model_fixture.h"

namespace {

// 500 x 120 pixels: labels 100 wide, a ruler of 20, rows of 20.  The axis
// runs from x 108 (frame 0) to 492 (frame 300): 1.28 pixels a frame.
TIMELINE_LAYOUT small_layout(int rows = 4) {
    TIMELINE_LAYOUT l;
    l.width = 500;
    l.height = 120;
    l.label_width = 100;
    l.ruler_height = 20;
    l.row_height = 20;
    l.rows = rows;
    l.last_frame = 300;
    return l;
}

// Keyframes at the given frames of shape `shape`.
void keys(FRAME_MAP& frames, int shape, std::initializer_list<int> at) {
    for (int f : at) frames.add(shape, f, key_at({{0, 0}}));
}

std::string describe(const TIMELINE_HIT& hit) {
    const char* parts[] = {"nothing", "ruler", "label", "axis", "mark"};
    return std::string(parts[static_cast<int>(hit.part)]) + " row " + std::to_string(hit.row) +
           " frame " + std::to_string(hit.frame) + " mark " + std::to_string(hit.mark);
}

}  // namespace

TEST(TimelineLayout, HitTestingAtFitZoom) {
    FRAME_MAP frames;
    keys(frames, 0, {0, 300});
    keys(frames, 1, {60, 62, 150});  // 60 and 62 lie 2.56 pixels apart
    const TIMELINE_LAYOUT l = small_layout();
    ASSERT_DOUBLE_EQ(l.x_of(0), 108);
    ASSERT_DOUBLE_EQ(l.x_of(300), 492);
    struct CASE {
        int x, y;
        std::string expected;
    } cases[] = {
        {50, 10, "nothing row -1 frame 0 mark -1"},   // above the labels
        {300, 10, "ruler row -1 frame 150 mark -1"},  // the ruler: no row
        {50, 30, "label row 0 frame 0 mark -1"},
        {99, 99, "label row 3 frame 0 mark -1"},      // the last pixel of the last label
        {50, 100, "nothing row -1 frame 0 mark -1"},  // below the last row's label
        {300, 100, "axis row -1 frame 150 mark -1"},  // the axis below the rows
        {102, 50, "axis row 1 frame 0 mark -1"},      // the inset before frame 0
        {499, 50, "axis row 1 frame 300 mark -1"},    // beyond the last frame: kept on the axis
        {108, 30, "mark row 0 frame 0 mark 0"},       // a mark at the axis's start
        {497, 30, "mark row 0 frame 300 mark 300"},   // 5 pixels from the last mark: grabbed
        {498, 30, "axis row 0 frame 300 mark -1"},    // 6 pixels: not
        {186, 50, "mark row 1 frame 61 mark 60"},     // 1.2 from 60, 1.36 from 62
        {187, 50, "mark row 1 frame 62 mark 62"},     // the nearer of two close marks
        {180, 50, "mark row 1 frame 56 mark 60"},     // 4.8 pixels off
        {179, 50, "axis row 1 frame 55 mark -1"},     // 5.8 pixels off
        {186, 70, "axis row 2 frame 61 mark -1"},     // the marks of row 1 are not row 2's
        {500, 50, "nothing row -1 frame 0 mark -1"},  // outside the area
        {300, -1, "nothing row -1 frame 0 mark -1"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(describe(timeline_hit(l, frames, c.x, c.y)), c.expected)
            << "at " << c.x << ", " << c.y;
    }
}

TEST(TimelineLayout, ZoomKeepsTheFrameUnderThePointerAndHitsFollow) {
    FRAME_MAP frames;
    keys(frames, 1, {60, 62, 150});
    TIMELINE_LAYOUT l = small_layout();
    l.zoom_by(4, 300);  // frame 150 stands under x 300
    EXPECT_DOUBLE_EQ(l.zoom, 4);
    EXPECT_EQ(l.scroll_x, 576);
    EXPECT_DOUBLE_EQ(l.frame_at(300), 150);
    EXPECT_EQ(l.max_scroll_x(), 3 * 384);
    EXPECT_EQ(describe(timeline_hit(l, frames, 300, 50)), "mark row 1 frame 150 mark 150");
    EXPECT_EQ(describe(timeline_hit(l, frames, 306, 50)), "axis row 1 frame 151 mark -1");
    EXPECT_EQ(l.visible_frames(), (std::pair<int, int>{110, 190}));

    l.scroll_x = l.max_scroll_x();  // the axis's end in sight
    EXPECT_DOUBLE_EQ(l.x_of(300), 492);
    EXPECT_EQ(describe(timeline_hit(l, frames, 180, 50)), "axis row 1 frame 239 mark -1");
    // Close marks come apart: 60 and 62 lie 10 pixels apart at zoom 4.
    l.scroll_x = 0;
    EXPECT_EQ(describe(timeline_hit(l, frames, static_cast<int>(l.x_of(62)) + 4, 50)),
              "mark row 1 frame 63 mark 62");

    l.zoom_by(1000, 300);  // no further than kMaxPixelsPerFrame
    EXPECT_DOUBLE_EQ(l.pixels_per_frame(), TIMELINE_LAYOUT::kMaxPixelsPerFrame);
    l.zoom_by(0.001, 300);  // no further out than the whole axis
    EXPECT_DOUBLE_EQ(l.zoom, 1);
    EXPECT_EQ(l.scroll_x, 0);
}

TEST(TimelineLayout, RowsScrollUnderTheRuler) {
    TIMELINE_LAYOUT l = small_layout(30);
    EXPECT_EQ(l.visible_rows(), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(l.max_scroll_y(), 30 * 20 - 100);
    l.scroll_y = 30;
    EXPECT_EQ(l.visible_rows(), (std::pair<int, int>{1, 7}));  // rows 1 and 6 in part
    EXPECT_EQ(l.row_at(20), 1);
    EXPECT_EQ(l.row_at(19), -1);  // the ruler stays
    EXPECT_EQ(l.row_top(1), 10);
    l.scroll_y = 10000;
    l.clamp();
    EXPECT_EQ(l.scroll_y, 500);
    EXPECT_EQ(l.visible_rows(), (std::pair<int, int>{25, 30}));
    EXPECT_EQ(l.row_at(119), 29);

    // A row brought into sight: scrolled as little as shows it whole.
    l.scroll_to_show_row(3);
    EXPECT_EQ(l.scroll_y, 60);
    l.scroll_to_show_row(10);
    EXPECT_EQ(l.scroll_y, 120);  // row 10 at the bottom
    l.scroll_to_show_row(8);
    EXPECT_EQ(l.scroll_y, 120);  // already in sight

    TIMELINE_LAYOUT few = small_layout(2);  // fewer rows than room: no scrolling
    few.scroll_y = 40;
    few.clamp();
    EXPECT_EQ(few.scroll_y, 0);
    EXPECT_EQ(few.visible_rows(), (std::pair<int, int>{0, 2}));
}

TEST(TimelineLayout, EdgesOfTheAxis) {
    TIMELINE_LAYOUT l = small_layout();
    l.last_frame = 0;  // a single frame still has an axis
    EXPECT_EQ(l.axis_frame(400), 0);
    EXPECT_GT(l.pixels_per_frame(), 0);
    l.last_frame = 300;
    // A dragged keyframe may land beyond the axis's end, not before 0 or
    // beyond what a sequence holds.
    EXPECT_EQ(drag_frame(l, 600), 384);
    EXPECT_EQ(drag_frame(l, -1000), 0);
    EXPECT_EQ(drag_frame(l, 2000000000), kMaxSequenceFrame);
    TIMELINE_LAYOUT narrow = small_layout();
    narrow.width = 50;  // narrower than the labels: the axis keeps a pixel
    EXPECT_EQ(narrow.axis_width(), 1);
    narrow.clamp();
    EXPECT_EQ(narrow.axis_frame(49), 0);
}

namespace {

// Two Boxes as the author made them: shape 0 with keyframes at 0, 60 and
// 120, shape 1 at 0 and 90; each keyframe holds its own points.
class Timeline : public ViewModel {
  protected:
    void SetUp() override {
        model.add_form("Box");
        for (int f : {0, 60, 120}) {
            apply_key(model.doc.shape(0), key_at({{10.0 + f, 10}, {50.0 + f, 40}}, 255 + f));
            model.add_keyframe(f);
        }
        model.add_form("Box");
        for (int f : {0, 90}) {
            apply_key(model.doc.shape(1), key_at({{200.0 + f, 100}, {240.0 + f, 140}}));
            model.add_keyframe(f);
        }
        model.go_to(0);
        history_size = model.history.size();
    }

    std::vector<int> key_frames(int shape) const {
        std::vector<int> out;
        for (auto [it, end] = model.doc.frames.shape_range(shape); it != end; ++it)
            out.push_back(it->first.second);
        return out;
    }

    size_t history_size = 0;
};

}  // namespace

TEST_F(Timeline, AKeyframeMovedAlongItsRowKeepsWhatItHoldsAsOneStep) {
    const SHAPE_KEY held = model.doc.frames.get(0, 60);
    ASSERT_EQ(model.selected, 1);
    EXPECT_TRUE(model.move_shape_keyframe(0, 60, 90));
    EXPECT_EQ(key_frames(0), (std::vector<int>{0, 90, 120}));
    EXPECT_EQ(model.doc.frames.get(0, 90).points[0].x, held.points[0].x);
    EXPECT_EQ(model.doc.frames.get(0, 90).colour, held.colour);
    EXPECT_EQ(key_frames(1), (std::vector<int>{0, 90}));  // the other shape's stay
    EXPECT_EQ(model.selected, 0);
    EXPECT_EQ(model.current_frame, 90);  // standing on it at its new place
    EXPECT_EQ(model.key_editor.ticks, (std::vector<int>{0, 90, 120}));
    EXPECT_TRUE(model.key_editor.is_key);
    ASSERT_EQ(model.history.size(), history_size + 1);
    EXPECT_EQ(model.undo_name(), "Move keyframe");

    ASSERT_TRUE(model.undo());
    EXPECT_EQ(key_frames(0), (std::vector<int>{0, 60, 120}));
    EXPECT_EQ(model.doc.frames.get(0, 60).points[0].x, held.points[0].x);
    EXPECT_EQ(model.current_frame, 60);  // where the author stood to move it
    ASSERT_TRUE(model.redo());
    EXPECT_EQ(key_frames(0), (std::vector<int>{0, 90, 120}));
}

TEST_F(Timeline, AClashIsRefusedAndChangesNothing) {
    EXPECT_FALSE(model.move_shape_keyframe(0, 60, 120));
    EXPECT_EQ(key_frames(0), (std::vector<int>{0, 60, 120}));
    EXPECT_EQ(model.history.size(), history_size);
    EXPECT_EQ(model.doc.frames.get(0, 120).points[0].x, 130);
}

TEST_F(Timeline, AMissFollowsEditKeyframe) {
    // Edit keyframe from a frame that holds no keyframe stores the shape at
    // the target anyway and says so; the timeline keeps that rule.
    model.select_shape(0);
    model.go_to(30);
    const SHAPE_KEY shown = model.doc.shape(0).snapshot();
    EXPECT_FALSE(model.move_shape_keyframe(0, 30, 100));
    EXPECT_EQ(key_frames(0), (std::vector<int>{0, 60, 100, 120}));
    EXPECT_EQ(model.doc.frames.get(0, 100).points[0].x, shown.points[0].x);
    EXPECT_EQ(model.history.size(), history_size + 1);
}

TEST_F(Timeline, GoingToAFramePosesEveryShapeAsTheSlidersMoveDoes) {
    model.select_shape(0);
    for (int frame : {45, 60, 100, 120}) {
        model.go_to(frame);
        std::vector<SHAPE_KEY> by_timeline;
        for (int i = 0; i < model.doc.shape_count(); ++i)
            by_timeline.push_back(model.doc.shape(i).snapshot());
        const KEY_EDITOR timeline_editor = model.key_editor;

        model.go_to(0);
        model.slider_dragged(frame);
        model.slider_move_finished(frame);
        EXPECT_EQ(model.current_frame, frame);
        for (int i = 0; i < model.doc.shape_count(); ++i) {
            const SHAPE_KEY by_slider = model.doc.shape(i).snapshot();
            EXPECT_EQ(by_slider.points[0].x, by_timeline[i].points[0].x) << frame << " " << i;
            EXPECT_EQ(by_slider.points[1].y, by_timeline[i].points[1].y) << frame << " " << i;
            EXPECT_EQ(by_slider.colour, by_timeline[i].colour) << frame << " " << i;
        }
        EXPECT_EQ(model.key_editor.frame_text, timeline_editor.frame_text);
        EXPECT_EQ(model.key_editor.thumb, timeline_editor.thumb);
        EXPECT_EQ(model.key_editor.is_key, timeline_editor.is_key);
    }
    model.go_to(100);  // shape 1's keyframes end at 90: it collapses
    EXPECT_EQ(model.doc.shape(1).get_point(0).x, 0);
    EXPECT_EQ(model.doc.shape(0).get_point(0).x, 110);
}

TEST_F(Timeline, SelectingARowIsTab) {
    model.add_form("Bars");
    model.select_shape(0);
    const size_t builds = host.builds.size();
    model.select_shape(2);
    EXPECT_EQ(model.selected, 2);
    ASSERT_EQ(host.builds.size(), builds + 1);
    EXPECT_EQ(host.builds.back().size(), 2u);  // the Bars' two parameters
    model.select_shape(0);
    EXPECT_EQ(model.key_editor.ticks, (std::vector<int>{0, 60, 120}));
    model.select_shape(7);  // no such shape
    EXPECT_EQ(model.selected, 0);

    // During playback it stops first and selects the row's shape.
    model.animate();
    ASSERT_TRUE(model.playing());
    model.select_shape(1);
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.selected, 1);
    EXPECT_FALSE(host.timer_running);
}
