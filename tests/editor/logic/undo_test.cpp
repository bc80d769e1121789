// Undo and redo without a window: every kind of step, and random edits on
// the demo sequence taken back and forth.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "animation/sequence_file.h"
#include "view_model_fixture.h"

namespace {

// What an undo must give back: the saved text alone would miss a selection or current frame that a
// step failed to restore.
struct SEEN {
    std::string text;  // the sequence file the document would be saved as
    int selected;
    int current_frame;
};

SEEN seen(VIEW_MODEL& m) {
    return {sequence_text(m.doc), m.selected, m.current_frame};
}

// EXPECT rather than ASSERT, so a bad step reports every field that differs and not just the
// first.
void expect_seen(VIEW_MODEL& m, const SEEN& s) {
    EXPECT_EQ(sequence_text(m.doc), s.text);
    EXPECT_EQ(m.selected, s.selected);
    EXPECT_EQ(m.current_frame, s.current_frame);
}

// Two keyed shapes, Box at 0 and Bars at 1, with Bars selected, so every case edits shape 1 and
// the parameter bars exist for it.
class Undo : public ViewModel {
  protected:
    void SetUp() override {
        keyed("Box", key_at({{10, 10}, {50, 40}}));
        // Bars takes four slots: two control points, then the two scalar slots that hold its
        // parameters.
        keyed("Bars", key_at({{100, 100}, {150, 130}, {0, 0}, {0, 0}}));
        // The second keyframe at frame 30 gives the keyframe cases a key to delete or move, and
        // makes adding one at 30 a refused command.
        model.doc.frames.add(1, 30, key_at({{120, 100}, {170, 130}, {0, 0}, {0, 0}}));
        model.selected = 1;
        model.sync_view();
    }
};

// Each case makes one edit from the set-up document, then checks that undo restores the saved
// text, selection, current frame and shape 1's record, and clears the unsaved mark, and that redo
// brings back exactly the state after the edit.
TEST_F(Undo, EveryKindOfStepIsTakenBackAndForth) {
    struct CASE {
        const char* name;
        std::function<void(VIEW_MODEL&)> edit;
    } cases[] = {
        {"Move point",
         [](VIEW_MODEL& m) {
             // (100, 100) lies on Bars' first point, so this drags that point; two moves between
             // press and release must still make a single step.
             m.press(100, 100);
             m.move(104, 90);
             m.move(110, 95);
             m.release();
         }},
        {"Move shape",
         [](VIEW_MODEL& m) {
             // Far from every control point, so the press grabs the whole shape.
             m.press(300, 300);
             m.move(310, 320);
             m.release();
         }},
        {"Set parameter",
         [](VIEW_MODEL& m) {
             // A press, scrolls and release on a bar make one step; the next case shows that a
             // lone scroll makes one as well.
             m.param_press();
             m.param_scroll(0, 100);
             m.param_scroll(0, 700);
             m.param_release(0, 750);
         }},
        {"Set parameter", [](VIEW_MODEL& m) { m.param_scroll(1, 300); }},
        {"Add form", [](VIEW_MODEL& m) { m.add_form("Box"); }},
        {"Delete form", [](VIEW_MODEL& m) { m.delete_form(true); }},
        {"Copy form", [](VIEW_MODEL& m) { m.copy_form(); }},
        {"Set width", [](VIEW_MODEL& m) { m.set_width(7); }},
        {"Set colour", [](VIEW_MODEL& m) { m.set_colour(0x123456); }},
        {"Set alpha", [](VIEW_MODEL& m) { m.set_alpha(0.25); }},
        {"Add keyframe", [](VIEW_MODEL& m) { m.add_keyframe(60); }},
        {"Delete keyframe", [](VIEW_MODEL& m) { m.delete_keyframe(30); }},
        {"Move keyframe", [](VIEW_MODEL& m) { m.move_keyframe(30, 45); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const SEEN before = seen(model);
        // The shape itself is compared too, beside the sequence text.
        const SHAPE_RECORD shape_before = record_shape(model.doc, 1);
        c.edit(model);
        const SEEN after = seen(model);
        // An edit that changed nothing would leave no step of its own, and the undo below would
        // take back something else, so the test stops here.
        ASSERT_TRUE(model.unsaved_changes());
        EXPECT_EQ(model.undo_name(), c.name);
        EXPECT_TRUE(model.undo());
        expect_seen(model, before);
        EXPECT_TRUE(same_record(record_shape(model.doc, 1), shape_before));
        // The set-up document is the clean point, so undoing to it clears the mark.
        EXPECT_FALSE(model.unsaved_changes());
        EXPECT_EQ(model.redo_name(), c.name);
        EXPECT_TRUE(model.redo());
        expect_seen(model, after);
        EXPECT_TRUE(model.undo());  // the next case starts from the same document
    }
}

// None of these changes the document: a press without movement, a move to the same pixel, a key
// added at 30 where one exists, a delete at 31 where none is, and a width set to its own value.
TEST_F(Undo, APressThatMovesNothingOrARefusedCommandAddsNoStep) {
    model.press(100, 100);
    model.release();
    model.press(100, 100);
    model.move(100, 100);
    model.release();
    EXPECT_FALSE(model.add_keyframe(30));  // taken
    EXPECT_FALSE(model.delete_keyframe(31));
    model.set_width(model.selected_shape()->get_width());
    EXPECT_EQ(model.undo_name(), "");
    EXPECT_FALSE(model.undo());
    EXPECT_FALSE(model.unsaved_changes());
}

// Saving marks the current step as clean; the mark is then set or cleared by where undo and redo
// leave the history, not by whether anything was edited since.
TEST_F(Undo, TheUnsavedMarkFollowsTheHistory) {
    model.set_width(3);
    EXPECT_TRUE(model.unsaved_changes());
    ASSERT_TRUE(model.save_sequence(folder.file("saved.kfs")));
    EXPECT_FALSE(model.unsaved_changes());
    model.set_width(4);
    EXPECT_TRUE(model.unsaved_changes());
    model.undo();
    EXPECT_FALSE(model.unsaved_changes());  // back to what was saved
    model.undo();
    EXPECT_TRUE(model.unsaved_changes());
    model.redo();
    EXPECT_FALSE(model.unsaved_changes());
    model.set_colour(5);  // the saved state can no longer be redone to
    model.undo();
    model.set_alpha(0.5);
    EXPECT_TRUE(model.unsaved_changes());
    // Loading both clears the mark and empties the history, as the undo below shows.
    ASSERT_TRUE(model.load_sequence(folder.file("saved.kfs")));
    EXPECT_FALSE(model.unsaved_changes());
    EXPECT_FALSE(model.undo());  // a loaded document starts a new history
}

// Playback leaves no shape selected, so undo must stop the timer and bring back selection 1 as
// well as the width it took back.
TEST_F(Undo, UndoEndsPlaybackFirst) {
    model.set_width(9);
    model.animate();
    ASSERT_TRUE(model.playing());
    EXPECT_TRUE(model.undo());
    EXPECT_FALSE(model.playing());
    EXPECT_FALSE(host.timer_running);
    EXPECT_EQ(model.selected, 1);
    EXPECT_EQ(model.selected_shape()->get_width(), 0);
}

// Past its memory bound the history lets its oldest steps go, never the
// newest, and a clean state among those dropped can no longer be reached.
TEST(History, KeepsWithinItsMemoryBound) {
    EditorFolder folder;
    COLLECTING_REPORT report;
    FakeHost host;
    VIEW_MODEL model(host, report);
    model.add_form("Box");
    // A new history bounded to 64 KiB replaces the one that holds add_form, and its empty start
    // becomes the clean state.
    model.history = HISTORY(64 * 1024);
    model.history.mark_clean();
    // i % 200 differs between any two successive i, so every call is a real change and adds a
    // step.
    for (int i = 1; i <= 2000; ++i) model.set_width(i % 200);
    EXPECT_LE(model.history.bytes(), 64u * 1024);
    EXPECT_GT(model.history.size(), 10u);
    EXPECT_LT(model.history.size(), 2000u);
    // Undo as far as the history reaches; the start it was marked clean at is no longer among
    // those steps.
    while (model.undo()) {
    }
    EXPECT_TRUE(model.unsaved_changes());
    EXPECT_NE(model.selected_shape()->get_width(), 0);
}

}  // namespace

namespace {

// One random action of the author: where they stand, then what they do.
struct ACTION {
    // Also the shape number case 12 pastes into and the keyframe cases read keys from.
    int select = 0;  // shape number, taken modulo the shapes there are
    int frame = 0;   // typed into the frame box first
    // 0 to kActionKinds - 1, chosen in take's switch.
    int kind = 0;
    // a picks a point, parameter, key or name by modulo, or gives the value set; b and c are
    // offsets from -40 to 40.
    int a = 0, b = 0, c = 0;
};

// Must equal the number of cases in take's switch, or some kinds would never be drawn.
constexpr int kActionKinds = 14;

ACTION random_action(std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    ACTION act;
    act.select = pick(0, 40);
    // One time in six any frame from 0 to 320, otherwise 0, 100, 200 or 300, so later actions
    // often land on frames that already hold keys.
    act.frame = pick(0, 5) == 0 ? pick(0, 320) : pick(0, 3) * 100;
    act.kind = pick(0, kActionKinds - 1);
    act.a = pick(0, 1000);
    act.b = pick(-40, 40);
    act.c = pick(-40, 40);
    return act;
}

// Applies an action using only the action and the model's state, so replaying the same actions on
// a freshly loaded demo must reach the same document.
void take(VIEW_MODEL& m, const ACTION& act, const std::vector<std::string>& names) {
    if (m.doc.shape_count() > 0) {
        m.selected = act.select % m.doc.shape_count();
        m.sync_view();
    }
    // Typed before the edit, so keyframe commands and releases act at this frame.
    m.typed_frame(std::to_string(act.frame));
    const FSHAPE* shape = m.selected_shape();
    const int s = m.selected;
    switch (act.kind) {
        case 0:  // drag a control point
            if (shape && shape->point_count() > 0) {
                const PNT p = shape->get_point(act.a % shape->point_count());
                // Truncated to the pixel the press lands on; a point at (120.7, 80) is pressed at
                // (120, 80), well within the grab radius.
                const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                m.press(x, y);
                m.move(x + act.b, y + act.c);
                m.release();
            }
            break;
        case 1:  // drag the whole shape, grabbed far from its points
            m.press(5000, 5000);
            m.move(5000 + act.b, 5000 + act.c);
            m.move(5000 + act.c, 5000 + act.b);
            m.release();
            break;
        case 2:  // a parameter bar, dragged
            if (shape && shape->param_count() > 0) {
                const int j = act.a % shape->param_count();
                m.param_press();
                m.param_scroll(j, act.a);
                // Stays within 0 to 1000: a = 700 releases at 1200 % 1001 = 199.
                m.param_release(j, (act.a + 500) % 1001);
            }
            break;
        case 3:
            m.set_width(act.a % 20);
            break;
        case 4:
            // At most 1000 * 16411 = 16,411,000, which fits in 24 bits.
            m.set_colour(act.a * 16411);
            break;
        case 5:
            m.set_alpha(act.a / 1000.0);
            break;
        case 6:
            m.add_keyframe(act.a % 330);
            break;
        case 7:
        case 8: {
            // Kinds 7 and 8 need at least one key for the selected shape; its frames come from the
            // second half of each key.
            if (!m.doc.frames.has_keys(s)) break;
            std::vector<int> keys;
            for (auto [it, end] = m.doc.frames.shape_range(s); it != end; ++it)
                keys.push_back(it->first.second);
            const int from = keys[static_cast<size_t>(act.a) % keys.size()];
            if (act.kind == 7) {
                m.delete_keyframe(from);
            } else {
                // The sum is at least 360, so the modulo never goes negative: from 30 with b = -40
                // gives 390 % 330 = 60.
                m.move_keyframe(from, (from + act.b + 400) % 330);
            }
            break;
        }
        case 9:
            m.add_form(names[static_cast<size_t>(act.a) % names.size()]);
            break;
        case 10:
            m.delete_form(true);
            break;
        case 11:
            m.copy_form();
            break;
        case 12:  // the selected shape copied and pasted back
            m.paste_text(m.copy_text());
            break;
        case 13:
            m.cut();
            break;
    }
}

std::string examples(const char* name) {
    return std::string(TAMLOR_SOURCE_DIR) + "/examples/" + name;
}

// The demo with its own template set, loaded.
struct DEMO {
    COLLECTING_REPORT report;
    FakeHost host;
    VIEW_MODEL model{host, report, examples("template.set"), examples("strlng.ini")};
    std::vector<std::string> names;
    DEMO() {
        if (!model.load_sequence(examples("demo.kfs"))) ADD_FAILURE() << "demo.kfs not loaded";
        model.doc.templates.list_names(names);
    }
};

}  // namespace

TEST(UndoProperty, RandomEditsOnTheDemoAreUndoneAndRedoneExactly) {
    // Fixed and printed, so a failing run can be repeated exactly.
    const unsigned seed = 20261213;
    std::printf("UndoProperty seed %u\n", seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    constexpr int kActions = 500;
    constexpr int kReplayEvery = 25;  // a fresh replay costs all the actions before it

    DEMO demo;
    VIEW_MODEL& model = demo.model;
    std::vector<ACTION> actions;
    std::vector<std::string> texts = {sequence_text(model.doc)};
    std::vector<size_t> steps_after = {0};  // history steps after each action
    for (int i = 0; i < kActions; ++i) {
        actions.push_back(random_action(random));
        take(model, actions.back(), demo.names);
        texts.push_back(sequence_text(model.doc));
        steps_after.push_back(model.history.size());
        // Every 25 actions, and after the last, all actions so far are replayed on a fresh demo;
        // this shows that take depends only on the actions, so the recorded texts are what those
        // actions produce.
        if ((i + 1) % kReplayEvery == 0 || i + 1 == kActions) {
            DEMO fresh;
            for (const ACTION& act : actions) take(fresh.model, act, fresh.names);
            ASSERT_EQ(sequence_text(fresh.model.doc), texts.back()) << "after action " << i;
        }
    }
    // The document after each step of the history: the texts of the actions
    // that took a step.
    std::vector<std::string> at_step = {texts[0]};
    // An action took a step only where the history grew; the document after it is the state that
    // step leads to.
    for (int i = 1; i <= kActions; ++i)
        if (steps_after[static_cast<size_t>(i)] > steps_after[static_cast<size_t>(i) - 1])
            at_step.push_back(texts[static_cast<size_t>(i)]);
    const size_t steps = model.history.size();
    // One text for the loaded document plus one per step; this also fails if the history dropped
    // or merged steps.
    ASSERT_EQ(at_step.size(), steps + 1);
    // Fewer steps would mean most actions were refused and little was tested.
    ASSERT_GT(steps, size_t{kActions / 3});

    // Walk back one step at a time; each undo must reach exactly the text recorded before that
    // step.
    for (size_t k = steps; k > 0; --k) {
        ASSERT_TRUE(model.undo());
        ASSERT_EQ(sequence_text(model.doc), at_step[k - 1]) << "undoing step " << k;
    }
    EXPECT_FALSE(model.undo());
    // The loaded document is the clean point and the start of the history.
    EXPECT_FALSE(model.unsaved_changes());
    for (size_t k = 1; k <= steps; ++k) {
        ASSERT_TRUE(model.redo());
        ASSERT_EQ(sequence_text(model.doc), at_step[k]) << "redoing step " << k;
    }
    EXPECT_FALSE(model.redo());
    size_t position = steps;
    for (int i = 0; i < 2000; ++i) {
        const bool back = std::uniform_int_distribution(0, 1)(random) == 0;
        // position changes only when the move succeeded; at either end of the history a refused
        // undo or redo leaves it where it is.
        if (back ? model.undo() : model.redo()) position += back ? -1 : 1;
        ASSERT_EQ(sequence_text(model.doc), at_step[position]) << "interleaved move " << i;
    }
    // Unsaved exactly when away from the loaded document.
    EXPECT_EQ(model.unsaved_changes(), position != 0);
}
