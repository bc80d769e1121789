#pragma once

// A VIEW_MODEL without a window, over the editor's small template set, and a
// host that records what the rules ask of the window.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "animation/pose.h"
#include "editor/editor_fixture.h"
#include "editor/logic/key_editor.h"
#include "editor/logic/view_model.h"

class FakeHost : public VIEW_HOST {
  public:
    // Whether a repaint was asked for since the last took_repaint; how often
    // is the window's business (it joins them), so no test counts them.
    bool repaint_asked = false;
    int invalidates = 0;
    int removals = 0;
    int timer_starts = 0;
    int timer_stops = 0;
    bool timer_running = false;
    std::vector<std::vector<int>> builds;
    std::vector<std::vector<int>> bar_moves;
    std::vector<KEY_EDITOR> shown;  // every state the keyframe editor was given

    void redraw() override { repaint_asked = true; }
    bool took_repaint() { return std::exchange(repaint_asked, false); }
    void invalidate() override { ++invalidates; }
    void build_param_bars(const std::vector<int>& positions) override {
        builds.push_back(positions);
    }
    void set_param_bar_positions(const std::vector<int>& positions) override {
        bar_moves.push_back(positions);
    }
    void remove_param_bars() override { ++removals; }
    void show_key_editor(const KEY_EDITOR& editor) override { shown.push_back(editor); }
    void start_playback_timer() override {
        ++timer_starts;
        timer_running = true;
    }
    void stop_playback_timer() override {
        ++timer_stops;
        timer_running = false;
    }
};

inline SHAPE_KEY key_at(std::initializer_list<PNT> points, int colour = 255, double alpha = 1.0,
                        int width = 0) {
    SHAPE_KEY k;
    k.points = points;
    k.colour = colour;
    k.alpha = alpha;
    k.width = static_cast<uint8_t>(width);
    return k;
}

class ViewModel : public ::testing::Test {
  protected:
    EditorFolder folder;
    COLLECTING_REPORT report;
    FakeHost host;
    VIEW_MODEL model{host, report};

    // A shape posed from a key, with that key stored at frame 0.
    FSHAPE& keyed(const std::string& name, const SHAPE_KEY& key) {
        FSHAPE& s = model.doc.add_shape(name);
        int index = model.doc.shape_count() - 1;
        apply_key(s, key);
        model.doc.frames.add(index, 0, key);
        return s;
    }
};
