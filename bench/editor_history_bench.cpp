// Recording the author's steps for undo:
//   History/drag_demo        one drag of a point (press, move, release) on the
//                            demo sequence, its step recorded
//   History/drag_large       the same on 500 shapes of 100 keyframes each
//   History/100000_drags     a hundred thousand drags in a row, once: the
//                            history's recorded bytes stay under its limit
//                            (scripts/limits also takes its peak memory)
// A step should cost at most 1 ms, so that a drag never waits for its record.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "animation/pose.h"
#include "editor/logic/view_host.h"
#include "editor/logic/view_model.h"

namespace {

const std::string kExamples = std::string(TAMLOR_SOURCE_DIR) + "/examples";

class NO_HOST : public VIEW_HOST {
  public:
    void redraw() override {}
    void invalidate() override {}
    void build_param_bars(const std::vector<int>&) override {}
    void set_param_bar_positions(const std::vector<int>&) override {}
    void remove_param_bars() override {}
    void show_key_editor(const KEY_EDITOR&) override {}
    void start_playback_timer() override {}
    void stop_playback_timer() override {}
};

struct EDITOR {
    COLLECTING_REPORT report;
    NO_HOST host;
    VIEW_MODEL model{host, report, kExamples + "/template.set", kExamples + "/strlng.ini"};
};

std::unique_ptr<EDITOR> demo_editor() {
    auto e = std::make_unique<EDITOR>();
    if (!e->model.load_sequence(kExamples + "/demo.kfs")) std::abort();
    e->model.selected = 0;
    e->model.typed_frame("0");  // on the first shape's keyframe: drags are stored
    return e;
}

// 500 shapes of the demo's first template, each with 100 keyframes.
std::unique_ptr<EDITOR> large_editor() {
    auto e = std::make_unique<EDITOR>();
    VIEW_MODEL& m = e->model;
    std::vector<std::string> names;
    m.doc.templates.list_names(names);
    for (int s = 0; s < 500; ++s) {
        FSHAPE& shape = m.doc.add_shape(names.front());
        for (int f = 0; f < 100; ++f) {
            for (int i = 0; i < shape.point_count(); ++i)
                shape.set_point(i, 100 + 3 * i + f, 100 + 2 * i + s % 200);
            m.doc.frames.add(s, 3 * f, shape.snapshot());
        }
    }
    m.selected = 250;
    m.typed_frame("0");
    return e;
}

// One drag of the selected shape's first point by (d, d), and back next time.
void drag(VIEW_MODEL& m, int d) {
    const PNT p = m.selected_shape()->get_point(0);
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    m.press(x, y);
    m.move(x + d, y + d);
    m.release();
}

void BM_DragDemo(benchmark::State& state) {
    auto e = demo_editor();
    int d = 3;
    for (auto _ : state) {
        drag(e->model, d);
        d = -d;
    }
    state.counters["steps"] = static_cast<double>(e->model.history.size());
}
BENCHMARK(BM_DragDemo)->Name("History/drag_demo")->Unit(benchmark::kMicrosecond);

void BM_DragLarge(benchmark::State& state) {
    auto e = large_editor();
    int d = 3;
    for (auto _ : state) {
        drag(e->model, d);
        d = -d;
    }
    state.counters["steps"] = static_cast<double>(e->model.history.size());
}
BENCHMARK(BM_DragLarge)->Name("History/drag_large")->Unit(benchmark::kMicrosecond);

void BM_HundredThousandDrags(benchmark::State& state) {
    for (auto _ : state) {
        auto e = demo_editor();
        int d = 3;
        for (int k = 0; k < 100000; ++k) {
            drag(e->model, d);
            d = -d;
        }
        state.counters["history_MB"] = static_cast<double>(e->model.history.bytes()) / (1 << 20);
        state.counters["steps_kept"] = static_cast<double>(e->model.history.size());
        if (e->model.history.bytes() > HISTORY::kMemoryLimit) std::abort();
    }
}
BENCHMARK(BM_HundredThousandDrags)
    ->Name("History/100000_drags")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
