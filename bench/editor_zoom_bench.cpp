// What the view adds to the model's paint (editor_paint_bench) when zoomed:
// showing the painted part of the canvas in a 1920 x 1080 view, as
// draw_canvas does it, into a picture of the screen's 32-bit format.
//   Zoom/show/25    the whole 768 x 384 canvas reduced to 192 x 96 by
//                   averaging, and the margin around it
//   Zoom/show/100   the canvas copied 1:1, and the margin
//   Zoom/show/400   480 x 270 canvas pixels magnified to fill the view
// The magnification's cost is bounded by the view's pixels, not by the zoom.
// Timed by the clock: the toolkit scales on threads of its own.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "base/briefing_format.h"
#include "base/image.h"
#include "editor/canvas_painter.h"
#include "editor/logic/view_zoom.h"

namespace {

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
constexpr int kRepetitions = 5;

void BM_Show(benchmark::State& state) {
    VIEW_ZOOM zoom;
    zoom.set_view_size(kViewWidth, kViewHeight);
    for (size_t step = 0; step < kZoomPercents.size(); ++step)
        if (kZoomPercents[step] == state.range(0)) zoom.set_step(static_cast<int>(step), 0, 0);
    zoom.scroll_to(zoom.max_scroll_x() / 2, zoom.max_scroll_y() / 2);
    const CANVAS_PART part = zoom.visible_part();
    IMAGE picture;
    picture.init(part.width, part.height, 3, padded_rowstride(part.width));
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<uint8_t>(i * 7);
    QImage screen(kViewWidth, kViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        draw_canvas(painter, picture, zoom, screen.size());
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.counters["shows/s"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Show)
    ->Name("Zoom/show")
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()  // the toolkit scales large pictures on threads of its own
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
