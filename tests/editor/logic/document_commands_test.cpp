// The editor's commands on the document, without a window: shapes,
// keyframes, playback, the keyframe editor and sequence files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "animation/sequence_file.h"
#include "view_model_fixture.h"

namespace {

PNT point(const FSHAPE& shape, int i) {
    return shape.get_point(i);
}

}  // namespace

TEST_F(ViewModel, AddFormTakesTheSelectedShapesAttributes) {
    model.add_form("Box");
    EXPECT_TRUE(host.took_repaint());
    ASSERT_EQ(model.doc.shape_count(), 1);
    EXPECT_EQ(model.selected, 0);
    const FSHAPE& first = model.doc.shape(0);
    EXPECT_EQ(first.get_colour(), 255);
    EXPECT_EQ(first.get_width(), 0);
    EXPECT_EQ(first.get_alpha(), 1.0);
    EXPECT_FALSE(model.doc.frames.has_keys(0));  // a new shape has no keyframe

    model.doc.shape(0).set_colour(0xFF0000);
    model.doc.shape(0).set_width(3);
    model.doc.shape(0).set_alpha(0.5);
    model.add_form("Bars");
    EXPECT_TRUE(host.took_repaint());
    EXPECT_EQ(model.selected, 1);
    EXPECT_EQ(model.doc.template_name(1), "Bars");
    EXPECT_EQ(model.doc.shape(1).get_colour(), 0xFF0000);
    EXPECT_EQ(model.doc.shape(1).get_width(), 3);
    EXPECT_EQ(model.doc.shape(1).get_alpha(), 0.5);
    EXPECT_EQ(host.builds.back().size(), 2u);  // the Bars shape's two parameter bars
}

TEST_F(ViewModel, DeleteFormSelectsTheShapeThatFollowed) {
    struct Case {
        int shapes, selected, expect_selected;
    } cases[] = {{3, 2, 0}, {3, 1, 1}, {3, 0, 0}, {1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shapes) + " shapes, deleting " + std::to_string(c.selected));
        model.doc.empty();
        for (int i = 0; i < c.shapes; ++i) keyed("Box", key_at({{i * 10.0, 0}, {i * 10.0 + 5, 5}}));
        model.doc.frames.add(c.shapes - 1, 40, key_at({{1, 1}, {2, 2}}));
        model.selected = c.selected;
        model.delete_form(true);
        EXPECT_EQ(model.doc.shape_count(), c.shapes - 1);
        EXPECT_EQ(model.selected, c.expect_selected);
        // The last shape's keyframes now carry its new number.
        if (c.selected < c.shapes - 1) {
            EXPECT_TRUE(model.doc.frames.contains(c.shapes - 2, 40));
        }
        EXPECT_FALSE(model.doc.frames.has_keys(c.shapes - 1));
    }
    EXPECT_FALSE(model.key_editor.enabled);  // the only shape went: nothing to edit
}

TEST_F(ViewModel, CancelledDeleteOnlyRepaintsAndSyncs) {
    keyed("Box", key_at({{0, 0}, {5, 5}}));
    host.took_repaint();
    model.delete_form(false);
    EXPECT_EQ(model.doc.shape_count(), 1);
    EXPECT_TRUE(host.took_repaint());
    EXPECT_EQ(host.builds.size(), 1u);
    EXPECT_EQ(model.undo_name(), "");
    model.doc.empty();
    const size_t shown = host.shown.size();
    model.delete_form(true);  // no shapes: nothing at all
    EXPECT_EQ(host.builds.size(), 1u);
    EXPECT_EQ(host.shown.size(), shown);
    EXPECT_EQ(model.undo_name(), "");
}

TEST_F(ViewModel, CopyFormLiesOnItsSourceWithoutKeyframes) {
    keyed("Bars", key_at({{10, 20}, {30, 40}, {0.25, 0}, {0.75, 0}}, 0x00FF00, 0.5, 4));
    model.doc.frames.add(0, 30, key_at({{1, 2}, {3, 4}, {0, 0}, {0, 0}}));
    model.copy_form();
    ASSERT_EQ(model.doc.shape_count(), 2);
    EXPECT_EQ(model.selected, 1);
    EXPECT_EQ(model.doc.template_name(1), "Bars");
    EXPECT_FALSE(model.doc.frames.has_keys(1));
    const SHAPE_KEY source = model.doc.shape(0).snapshot();
    const SHAPE_KEY copy = model.doc.shape(1).snapshot();
    EXPECT_EQ(copy.points.size(), source.points.size());
    for (size_t i = 0; i < source.points.size(); ++i) {
        EXPECT_EQ(copy.points[i].x, source.points[i].x);
        EXPECT_EQ(copy.points[i].y, source.points[i].y);
    }
    EXPECT_EQ(copy.colour, 0x00FF00);
    EXPECT_EQ(copy.width, 4);
    EXPECT_EQ(copy.alpha, 0.5);
}

TEST_F(ViewModel, AttributesAreStoredOnlyIntoAKeyframeAtTheCurrentFrame) {
    keyed("Box", key_at({{0, 0}, {5, 5}}));
    model.set_width(32);
    model.set_colour(0x123456);
    model.set_alpha(0.25);
    const SHAPE_KEY& stored = model.doc.frames.get(0, 0);
    EXPECT_EQ(stored.width, 32);
    EXPECT_EQ(stored.colour, 0x123456);
    EXPECT_EQ(stored.alpha, 0.25);
    model.current_frame = 5;
    model.set_width(7);
    EXPECT_EQ(model.doc.shape(0).get_width(), 7);
    EXPECT_EQ(model.doc.frames.get(0, 0).width, 32);
    EXPECT_FALSE(model.doc.frames.contains(0, 5));
}

// Shape 0 with keyframes at 0 and 30, standing at frame 0.
class KeyframeCommands : public ViewModel {
  protected:
    void SetUp() override {
        keyed("Box", key_at({{0, 0}, {10, 10}}));
        model.doc.frames.add(0, 30, key_at({{30, 0}, {40, 10}}));
    }
    std::vector<int> frames() const {
        std::vector<int> out;
        for (auto [it, end] = model.doc.frames.shape_range(0); it != end; ++it)
            out.push_back(it->first.second);
        return out;
    }
};

TEST_F(KeyframeCommands, AddDeleteAndMoveAsTheAuthorAsks) {
    EXPECT_FALSE(model.add_keyframe(30));  // taken
    EXPECT_EQ(frames(), (std::vector<int>{0, 30}));
    model.doc.shape(0).set_point(0, 15, 15);
    EXPECT_TRUE(model.add_keyframe(15));
    EXPECT_EQ(model.current_frame, 15);
    EXPECT_EQ(model.doc.frames.get(0, 15).points[0].x, 15);

    EXPECT_FALSE(model.delete_keyframe(7));
    EXPECT_TRUE(model.delete_keyframe(15));
    EXPECT_EQ(model.current_frame, 15);  // neither the frame nor the pose changes
    EXPECT_EQ(point(model.doc.shape(0), 0).x, 15);
    EXPECT_EQ(frames(), (std::vector<int>{0, 30}));

    struct Move {
        int from, to;
        bool ok;
        std::vector<int> after;
    } moves[] = {
        {0, 20, true, {20, 30}},        // the moved key holds the shape's state now
        {16, 25, false, {20, 25, 30}},  // no source: the new keyframe stays anyway
        {30, 20, false, {20, 25, 30}},  // target taken: nothing changes
        {5, 5, true, {20, 25, 30}},     // neither: added and removed again
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " -> " + std::to_string(m.to));
        EXPECT_EQ(model.move_keyframe(m.from, m.to), m.ok);
        EXPECT_EQ(frames(), m.after);
    }
    EXPECT_EQ(model.doc.frames.get(0, 20).points[0].x, 15);
    EXPECT_EQ(model.current_frame, 15);
}

TEST_F(KeyframeCommands, NextAndPreviousStepBetweenKeyframesAndStopAtTheEnds) {
    struct Step {
        int from;
        bool next;
        int to;
    } steps[] = {{0, true, 30},  {30, true, 30}, {10, true, 30},
                 {30, false, 0}, {0, false, 0},  {10, false, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.from) + (s.next ? " next" : " previous"));
        model.current_frame = s.from;
        s.next ? model.next_keyframe() : model.previous_keyframe();
        EXPECT_EQ(model.current_frame, s.to);
        EXPECT_EQ(point(model.doc.shape(0), 0).x, s.to);  // posed from that keyframe
    }
    model.add_form("Box");  // no keyframes: nothing to step to
    model.next_keyframe();
    EXPECT_EQ(model.current_frame, 0);
}

TEST_F(KeyframeCommands, PlaybackPosesFrameKOnTickKPlusOne) {
    model.doc.frames.remove(0, 30);
    model.doc.frames.add(0, 60, key_at({{60, 0}, {70, 10}}));
    model.current_frame = 5;
    model.animate();
    EXPECT_TRUE(model.playing());
    EXPECT_EQ(model.selected, -1);
    EXPECT_EQ(host.timer_starts, 1);
    model.animate();  // already playing
    EXPECT_EQ(host.timer_starts, 1);
    for (int k = 0; k < 60; ++k) {
        model.tick();
        ASSERT_EQ(point(model.doc.shape(0), 0).x, k) << "tick " << k + 1;
        ASSERT_EQ(model.current_frame, k + 1);
        ASSERT_TRUE(model.playing());
    }
    EXPECT_FALSE(model.key_editor.enabled);
    model.tick();  // tick 61 ends it
    EXPECT_FALSE(model.playing());
    EXPECT_FALSE(host.timer_running);
    EXPECT_EQ(model.current_frame, 60);
    EXPECT_EQ(model.selected, 0);
}

// A keyframe typed far out (65,535) over many shapes would precalculate
// gigabytes: playback refuses and says why, and nothing is lost.
TEST_F(KeyframeCommands, AnimationTooLargeToPrecalculateIsNotPlayed) {
    for (int i = 0; i < 300; ++i) model.doc.add_shape("Box");
    model.doc.frames.add(0, 65535, key_at({{60, 0}, {70, 10}}));
    model.animate();
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(host.timer_starts, 0);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_NE(report.items[0].text.find("too large to precalculate: 65535 frames x 301 shapes"),
              std::string::npos)
        << report.items[0].text;
    EXPECT_EQ(model.doc.frames.size(), 3);
    EXPECT_EQ(model.doc.frames.last_frame, 65535);
}

TEST_F(KeyframeCommands, StopAndTheEdgesOfPlayback) {
    model.stop();  // not playing: nothing
    EXPECT_EQ(host.timer_stops, 0);
    model.animate();
    model.tick();
    model.tick();
    model.stop();
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.selected, 0);
    EXPECT_EQ(model.current_frame, 2);  // where playback stood
    EXPECT_EQ(point(model.doc.shape(0), 0).x, 1);

    model.doc.frames.remove(0, 30);  // last_frame 0: ends on the first tick
    model.animate();
    model.tick();
    EXPECT_FALSE(model.playing());
}

TEST_F(KeyframeCommands, ShapeListEditsEndPlaybackFirst) {
    for (int command = 0; command < 3; ++command) {
        SCOPED_TRACE(command);
        model.animate();
        model.tick();
        if (command == 0) model.add_form("Box");
        if (command == 1) model.copy_form();
        if (command == 2) model.delete_form(true);
        EXPECT_FALSE(model.playing());
        EXPECT_FALSE(host.timer_running);
        model.tick();  // a tick still queued changes nothing
        EXPECT_GE(model.selected, 0);
    }
}

// The keyframe editor: shape 0 with keyframes 10 and 20, shape 1 with 0 and 10.
class KeyEditor : public ViewModel {
  protected:
    void SetUp() override {
        FSHAPE& s = model.doc.add_shape("Box");
        apply_key(s, key_at({{0, 0}, {0, 0}}, 0x0000FF, 0.0, 4));
        model.doc.frames.add(0, 10, key_at({{0, 0}, {0, 0}}, 0x0000FF, 0.0, 4));
        model.doc.frames.add(0, 20, key_at({{100, 50}, {100, 50}}, 0x00FF00, 1.0, 0));
        model.doc.add_shape("Box");
        model.doc.frames.add(1, 0, key_at({{0, 0}, {10, 10}}));
        model.doc.frames.add(1, 10, key_at({{20, 0}, {30, 10}}));
        model.current_frame = 10;
        model.sync_view();
    }
};

TEST_F(KeyEditor, SyncViewShowsTheSelectedShapesKeyframes) {
    const KEY_EDITOR& e = model.key_editor;
    EXPECT_TRUE(e.enabled);
    EXPECT_EQ(e.minimum, 10);
    EXPECT_EQ(e.maximum, 20);
    EXPECT_EQ(e.ticks, (std::vector<int>{10, 20}));
    EXPECT_EQ(e.thumb, 10);
    EXPECT_EQ(e.frame_text, "10");
    EXPECT_TRUE(e.is_key);
    EXPECT_EQ(host.shown.back().frame_text, "10");

    model.add_form("Box");  // no keyframes: disabled, no ticks
    EXPECT_FALSE(e.enabled);
    EXPECT_TRUE(e.ticks.empty());
    EXPECT_EQ(e.thumb, e.minimum);
    model.selected = 0;
    model.animate();
    model.tick();
    EXPECT_FALSE(e.enabled);  // playback
}

TEST_F(KeyEditor, TypedFramesMoveTheEditorThereAndPoseEveryShape) {
    struct Case {
        std::string text;
        PNT p0;  // shape 0's first point
        double alpha;
        int colour, width;
        bool is_key;
        int thumb;
    } cases[] = {
        {"15", {50, 25}, 0.5, 0x007F7F, 2, false, 15},  // colour channels truncated after adding
        {"10", {0, 0}, 0.0, 0x0000FF, 4, true, 10},
        {"20", {100, 50}, 1.0, 0x00FF00, 0, true, 20},
        {"13", {30, 15}, 0.3, 0x004CB2, 3, false, 13},  // width 4 - 1.2 truncates to 3
        {"0013", {30, 15}, 0.3, 0x004CB2, 3, false, 13},
        // Beyond shape 0's keyframes it collapses; the thumb stays at the end.
        {"25", {0, 0}, 1.0, 255, 0, false, 20},
        {"5", {0, 0}, 1.0, 255, 0, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t bar_moves = host.bar_moves.size();
        model.typed_frame(c.text);
        const FSHAPE& s = model.doc.shape(0);
        EXPECT_NEAR(point(s, 0).x, c.p0.x, 1e-9);
        EXPECT_NEAR(point(s, 0).y, c.p0.y, 1e-9);
        EXPECT_NEAR(s.get_alpha(), c.alpha, 1e-9);
        EXPECT_EQ(s.get_colour(), c.colour);
        EXPECT_EQ(s.get_width(), c.width);
        EXPECT_EQ(model.key_editor.is_key, c.is_key);
        EXPECT_EQ(model.key_editor.thumb, c.thumb);
        EXPECT_EQ(model.key_editor.frame_text, c.text);  // the box keeps what was typed
        EXPECT_EQ(model.current_frame, std::stoi(c.text));
        EXPECT_EQ(host.bar_moves.size(), bar_moves + 1);
    }
    // Shape 1 is posed too: between its keyframes at 5, collapsed beyond them.
    EXPECT_EQ(point(model.doc.shape(1), 0).x, 10);
    model.typed_frame("25");
    EXPECT_EQ(point(model.doc.shape(1), 1).x, 0);

    model.typed_frame("");  // an empty box moves nothing
    EXPECT_EQ(model.current_frame, 25);
    model.typed_frame("99999999999");
    EXPECT_EQ(model.current_frame, kMaxSequenceFrame);
}

// Typing a frame and then dragging stores the drag at the typed frame, never
// into the keyframe the editor stood on before.
TEST_F(KeyEditor, EditsAfterATypedFrameLandOnTheFrameShown) {
    const SHAPE_KEY at_10 = model.doc.frames.get(0, 10);
    model.typed_frame("20");
    model.press(100, 50);
    model.move(110, 55);
    model.release();
    EXPECT_EQ(model.doc.frames.get(0, 10).points, at_10.points);
    EXPECT_EQ(model.doc.frames.get(0, 20).points[0].x, 110);

    model.typed_frame("400");  // past the end: no keyframe there to take the drag
    model.press(0, 0);
    model.move(30, 30);
    model.release();
    model.set_colour(0x123456);
    EXPECT_EQ(model.doc.frames.get(0, 10).points, at_10.points);
    EXPECT_EQ(model.doc.frames.get(0, 10).colour, at_10.colour);
    EXPECT_EQ(model.doc.frames.get(0, 20).colour, 0x00FF00);
    EXPECT_FALSE(model.doc.frames.contains(0, 400));
}

TEST_F(KeyEditor, SliderPagesJumpBetweenKeyframesAndEndOfMovePoses) {
    model.slider_dragged(15);
    EXPECT_EQ(model.current_frame, 15);
    EXPECT_EQ(model.key_editor.frame_text, "15");
    EXPECT_EQ(point(model.doc.shape(0), 0).x, 50);  // followed the thumb
    model.slider_page(false);
    EXPECT_EQ(model.key_editor.thumb, 10);
    model.key_editor.thumb = 15;
    model.slider_page(true);
    EXPECT_EQ(model.key_editor.thumb, 20);
    model.slider_page(true);  // at the last keyframe
    EXPECT_EQ(model.key_editor.thumb, 20);

    host.took_repaint();
    model.slider_move_finished(20);
    EXPECT_EQ(model.current_frame, 20);
    EXPECT_EQ(point(model.doc.shape(0), 0).x, 100);
    EXPECT_TRUE(host.took_repaint());
    EXPECT_EQ(host.bar_moves.size(), 1u);  // the Box has no parameters: an empty list
}

TEST_F(KeyEditor, NextKeyframeMovesTheOtherShapesAlong) {
    model.selected = 1;
    model.current_frame = 0;
    model.sync_view();
    model.next_keyframe();
    EXPECT_EQ(model.current_frame, 10);
    EXPECT_EQ(point(model.doc.shape(1), 0).x, 20);
    EXPECT_EQ(point(model.doc.shape(0), 0).x, 0);  // shape 0 at its keyframe 10
    EXPECT_EQ(model.doc.shape(0).get_colour(), 0x0000FF);
}

TEST_F(KeyEditor, SaveThenLoadGivesTheSameFileAndClearsUnsavedChanges) {
    model.set_width(2);
    EXPECT_TRUE(model.unsaved_changes());
    const std::string first = folder.file("first.kfs");
    ASSERT_TRUE(model.save_sequence(first));
    EXPECT_FALSE(model.unsaved_changes());
    model.press(0, 0);  // shape 0 stands on its keyframe 10
    model.move(3, 3);
    model.release();
    EXPECT_TRUE(model.unsaved_changes());

    model.animate();
    ASSERT_TRUE(model.load_sequence(first));
    EXPECT_FALSE(model.playing());
    EXPECT_FALSE(host.timer_running);
    EXPECT_FALSE(model.unsaved_changes());
    const std::string second = folder.file("second.kfs");
    ASSERT_TRUE(model.save_sequence(second));
    EXPECT_EQ(read_file(second), read_file(first));

    // A load that fails before any keyframe (no file, no regular file, too
    // large) leaves the document, its unsaved work and its history alone.
    model.set_width(5);
    const std::string text = sequence_text(model.doc);
    for (const std::string& bad :
         {folder.file("missing.kfs"), folder.file(""), std::string("/dev/null")}) {
        SCOPED_TRACE(bad);
        report.items.clear();
        EXPECT_FALSE(model.load_sequence(bad));
        EXPECT_EQ(report.items.size(), 1u);
        EXPECT_EQ(sequence_text(model.doc), text);
        EXPECT_TRUE(model.unsaved_changes());
        EXPECT_EQ(model.undo_name(), "Set width");
    }
}

// Every problem of one load reaches the author together, so a file of
// thousands of bad lines is one message, not thousands.
TEST_F(KeyEditor, ALoadsProblemsArriveTogether) {
    BoxedReport shown;
    model.report = &shown;
    std::string text = "TEMPLATE Box\n";
    for (int i = 0; i < 500; ++i) text += "7 0 255 0 1 0 0 0 0\n";
    folder.write("bad.kfs", text);
    model.load_sequence(folder.file("bad.kfs"));
    ASSERT_EQ(shown.boxes.size(), 1u);
    ASSERT_EQ(shown.boxes[0].size(), 21u);  // twenty lines listed, the rest counted
    EXPECT_EQ(shown.boxes[0][19].line, 21);
    EXPECT_NE(shown.boxes[0][20].text.find("480 more lines"), std::string::npos);
}

TEST(FrameText, DigitsOnlyAndHugeNumbersStayInRange) {
    int frame = -1;
    EXPECT_TRUE(parse_frame_text("0042", frame));
    EXPECT_EQ(frame, 42);
    EXPECT_TRUE(parse_frame_text("123456789012345678901234", frame));
    EXPECT_EQ(frame, INT_MAX);
    EXPECT_FALSE(parse_frame_text("", frame));
    EXPECT_FALSE(parse_frame_text("1a", frame));
    for (const char* refused : {"-3", "+3", " 3", "3 "})
        EXPECT_FALSE(parse_frame_text(refused, frame)) << '"' << refused << '"';
}
