// The editor's view paint on the demo sequence (examples/demo.kfs posed at
// frame 150, its thirteen shapes over a map of the briefing's size) into a
// 1280 x 720 view picture, exactly as the paint handler makes it:
//   Paint/view        fresh black picture, background, every shape evaluated
//                     and blended in colour (the handler's whole work)
//   Paint/masks_only  the same shapes evaluated and draw_mask-ed alone into a
//                     1-channel picture of the same size
//   Paint/ratio       both, alternating, in one run: paint / masks and paints/s
// A drag repaints on every mouse move, so paint should cost at most 1.5 x the
// masks, and run far above a screen's 60 refreshes per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "animation/pose.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"
#include "base/image.h"
#include "editor/logic/view_paint.h"
#include "render/raster.h"

namespace {

const std::string kExamples = std::string(TAMLOR_SOURCE_DIR) + "/examples";
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr int kFrame = 150;  // mid-way: every shape of the demo is on the map
constexpr int kRepetitions = 5;

struct DEMO {
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;
    IMAGE background;

    DEMO() {
        doc = std::make_unique<SEQUENCE_DOCUMENT>(report, kExamples + "/template.set",
                                                  kExamples + "/strlng.ini");
        if (!read_sequence(*doc, kExamples + "/demo.kfs", report)) std::abort();
        for (int i = 0; i < doc->shape_count(); ++i) pose_at(doc->shape(i), doc->frames, i, kFrame);
        // Blitting costs the same whatever the map shows.
        background.init(768, 384, 3, padded_rowstride(768));
        for (size_t i = 0; i < background.pixels.size(); ++i)
            background.pixels[i] = static_cast<uint8_t>(i * 7);
    }
};

DEMO& demo() {
    static DEMO d;
    return d;
}

void paint(DEMO& d) {
    IMAGE picture;
    auto errors = paint_view(*d.doc, &d.background, picture, kViewWidth, kViewHeight);
    benchmark::DoNotOptimize(picture.pixels.data());
    benchmark::DoNotOptimize(errors.data());
}

void masks(DEMO& d, IMAGE& mask) {
    PATH path(2);
    for (int i = 0; i < d.doc->shape_count(); ++i) {
        FSHAPE& shape = d.doc->shape(i);
        path.reset();
        shape.evaluate(path);
        draw_mask(path, mask, shape.get_width());
    }
    benchmark::DoNotOptimize(mask.pixels.data());
}

void BM_PaintView(benchmark::State& state) {
    DEMO& d = demo();
    for (auto _ : state) paint(d);
    state.counters["paints/s"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PaintView)
    ->Name("Paint/view")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_MasksOnly(benchmark::State& state) {
    DEMO& d = demo();
    IMAGE mask;
    mask.init(kViewWidth, kViewHeight, 1, kViewWidth);
    for (auto _ : state) masks(d, mask);
}
BENCHMARK(BM_MasksOnly)
    ->Name("Paint/masks_only")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Alternating the two keeps both under the same load from other programs.
void BM_Ratio(benchmark::State& state) {
    DEMO& d = demo();
    IMAGE mask;
    mask.init(kViewWidth, kViewHeight, 1, kViewWidth);
    using clock = std::chrono::steady_clock;
    std::chrono::duration<double> painting{0}, masking{0};
    for (auto _ : state) {
        auto t0 = clock::now();
        paint(d);
        auto t1 = clock::now();
        masks(d, mask);
        auto t2 = clock::now();
        painting += t1 - t0;
        masking += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    state.counters["paint/masks"] = painting.count() / masking.count();
    state.counters["paints/s"] = static_cast<double>(state.iterations()) / painting.count();
}
BENCHMARK(BM_Ratio)
    ->Name("Paint/ratio")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
