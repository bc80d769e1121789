// The editor's view paint on the demo sequence (examples/demo.kfs posed at
// frame 150, its thirteen shapes over a map of the briefing's size), as the
// paint handler has the model make it for a 1920 x 1080 view at 25 %, 100 %
// and 400 % (scrolled to the canvas' middle):
//   Paint/view/P         the part of the canvas the view shows, at the
//                        canvas' resolution: fresh black picture, background,
//                        every shape evaluated and blended in colour (the
//                        model's whole work; the view then magnifies or
//                        reduces it, see editor_zoom_bench)
//   Paint/masks_only     the same shapes evaluated and draw_mask-ed alone
//                        into a 1-channel mask of the briefing's frame
//   Paint/ratio/P        both, alternating, in one run: paint / masks and paints/s
//   Paint/onion_ratio/P  the paint with the onion skin on (the moving unit
//                        selected, its keyframes before and after drawn as
//                        ghosts) against the paint without, alternating
// A drag repaints on every mouse move, so paint should cost at most 1.5 x the
// masks at every zoom, the onion skin at most double it, and both run far
// above a screen's 60 refreshes per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "animation/pose.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"
#include "base/briefing_format.h"
#include "base/image.h"
#include "editor/logic/onion_skin.h"
#include "editor/logic/view_paint.h"
#include "editor/logic/view_zoom.h"
#include "render/raster.h"

namespace {

const std::string kExamples = std::string(TAMLOR_SOURCE_DIR) + "/examples";
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
constexpr int kFrame = 150;      // mid-way: every shape of the demo is on the map
constexpr int kMovingShape = 3;  // a unit on its way between keyframes 110 and 170
constexpr int kRepetitions = 5;

struct DEMO {
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;
    IMAGE background;
    std::vector<GHOST> ghosts;

    DEMO() {
        doc = std::make_unique<SEQUENCE_DOCUMENT>(report, kExamples + "/template.set",
                                                  kExamples + "/strlng.ini");
        if (!read_sequence(*doc, kExamples + "/demo.kfs", report)) std::abort();
        for (int i = 0; i < doc->shape_count(); ++i) pose_at(doc->shape(i), doc->frames, i, kFrame);
        // Blitting costs the same whatever the map shows.
        background.init(kMaskWidth, kMaskHeight, 3, padded_rowstride(kMaskWidth));
        for (size_t i = 0; i < background.pixels.size(); ++i)
            background.pixels[i] = static_cast<uint8_t>(i * 7);
        ghosts = onion_ghosts(doc->frames, kMovingShape, kFrame);
        if (ghosts.size() != 2) std::abort();
    }
};

DEMO& demo() {
    static DEMO d;
    return d;
}

// The view at a zoom, scrolled to the canvas' middle.
VIEW_ZOOM view_at(int percent) {
    VIEW_ZOOM zoom;
    zoom.set_view_size(kViewWidth, kViewHeight);
    for (size_t step = 0; step < kZoomPercents.size(); ++step)
        if (kZoomPercents[step] == percent) zoom.set_step(static_cast<int>(step), 0, 0);
    if (zoom.percent() != percent) std::abort();
    zoom.scroll_to(zoom.max_scroll_x() / 2, zoom.max_scroll_y() / 2);
    return zoom;
}

void paint(DEMO& d, const VIEW_ZOOM& zoom, bool onion) {
    IMAGE picture;
    static const std::vector<GHOST> none;
    auto errors =
        paint_view(*d.doc, &d.background, picture, zoom.visible_part(), onion ? d.ghosts : none);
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

IMAGE briefing_mask() {
    IMAGE mask;
    mask.init(kMaskWidth, kMaskHeight, 1, kMaskWidth);
    return mask;
}

void zooms(benchmark::internal::Benchmark* b) {
    for (int percent : {25, 100, 400}) b->Arg(percent);
}

void BM_PaintView(benchmark::State& state) {
    DEMO& d = demo();
    const VIEW_ZOOM zoom = view_at(static_cast<int>(state.range(0)));
    for (auto _ : state) paint(d, zoom, false);
    state.counters["paints/s"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PaintView)
    ->Name("Paint/view")
    ->Apply(zooms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_MasksOnly(benchmark::State& state) {
    DEMO& d = demo();
    IMAGE mask = briefing_mask();
    for (auto _ : state) masks(d, mask);
}
BENCHMARK(BM_MasksOnly)
    ->Name("Paint/masks_only")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Alternating the two keeps both under the same load from other programs.
template <typename FIRST, typename SECOND>
void alternate(benchmark::State& state, FIRST first, SECOND second, const char* ratio) {
    using clock = std::chrono::steady_clock;
    std::chrono::duration<double> a{0}, b{0};
    for (auto _ : state) {
        auto t0 = clock::now();
        first();
        auto t1 = clock::now();
        second();
        auto t2 = clock::now();
        a += t1 - t0;
        b += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    state.counters[ratio] = a.count() / b.count();
    state.counters["paints/s"] = static_cast<double>(state.iterations()) / a.count();
}

void BM_Ratio(benchmark::State& state) {
    DEMO& d = demo();
    IMAGE mask = briefing_mask();
    const VIEW_ZOOM zoom = view_at(static_cast<int>(state.range(0)));
    alternate(
        state, [&] { paint(d, zoom, false); }, [&] { masks(d, mask); }, "paint/masks");
}
BENCHMARK(BM_Ratio)
    ->Name("Paint/ratio")
    ->Apply(zooms)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_OnionRatio(benchmark::State& state) {
    DEMO& d = demo();
    const VIEW_ZOOM zoom = view_at(static_cast<int>(state.range(0)));
    alternate(
        state, [&] { paint(d, zoom, true); }, [&] { paint(d, zoom, false); }, "onion/plain");
}
BENCHMARK(BM_OnionRatio)
    ->Name("Paint/onion_ratio")
    ->Apply(zooms)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
