// The curve, tick and text routines on the inputs that templates give them.
// The sample text, once its face is loaded, should take well under a
// millisecond.

#include <benchmark/benchmark.h>

#include <string>

#include "geometry/cubic.h"
#include "geometry/path_measure.h"
#include "geometry/text_outline.h"

namespace {

constexpr double kKappa = 0.5522847498;

// A quarter circle of radius 100, an S-bend and a tight loop-like curve.
const CUBIC kCurves[] = {
    {{{100, 0}, {100, 100 * kKappa}, {100 * kKappa, 100}, {0, 100}}},
    {{{50, 300}, {250, 100}, {450, 500}, {650, 300}}},
    {{{100, 100}, {400, 50}, {-100, 50}, {200, 100}}},
};

PATH fresh_path() {
    PATH path;
    path.reset();
    return path;
}

void BM_OffsetCurve(benchmark::State& state) {
    const CUBIC& curve = kCurves[state.range(0)];
    int segments = 0;
    for (auto _ : state) {
        PATH out = fresh_path();
        segments = offset_curve(curve, 5, 12, true, out);
        benchmark::DoNotOptimize(out.items);
    }
    state.counters["segments"] = segments;
}
BENCHMARK(BM_OffsetCurve)->DenseRange(0, 2);

// An outline like a template's: a closed shape of lines and curves.
PATH sample_outline() {
    PATH path = fresh_path();
    path.move_to({100, 100});
    path.line_to({400, 100});
    path.append(ART_CURVETO, {500, 100}, {500, 250}, {400, 250});
    path.line_to({100, 250});
    path.append(ART_CURVETO, {50, 200}, {150, 150}, {100, 100});
    path.move_to({100, 100});
    return path;
}

void BM_AddTicks(benchmark::State& state) {
    PATH outline = sample_outline();
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PATH out = fresh_path();
        add_ticks(outline, out, n, 6);
        benchmark::DoNotOptimize(out.items);
    }
}
BENCHMARK(BM_AddTicks)->Arg(12)->Arg(100);

void BM_SampleText(benchmark::State& state) {
    const std::string text = "A quick brown fox jumps over the lazy dog";
    PATH warm = fresh_path();
    if (!text_outline(warm, 0, 0, text, 360, "Arial")) {
        state.SkipWithError("no font for \"Arial\"");
        return;
    }
    for (auto _ : state) {
        PATH out = fresh_path();
        text_outline(out, 100, 200, text, 360, "Arial");
        benchmark::DoNotOptimize(out.items);
    }
    state.counters["elements"] = warm.count;
}
BENCHMARK(BM_SampleText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
