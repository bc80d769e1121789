// The timeline's paint with 500 shapes of 100 keyframes each, into a picture
// of a wide dock (1920 x 300), as the dock's paint handler draws it:
//   Timeline/fit            the whole animation in the width, the top rows
//   Timeline/scrolled       the same, scrolled down to the middle rows
//   Timeline/zoomed         zoomed in eight times around the middle frame
//   Timeline/long           the 100 keyframes spread over 0 ... 65535 frames
//   Timeline/all_rows       every row in one tall picture (what clipping to
//                           the dock's rows saves)
// A drag or a playback tick repaints the dock, so a paint should stay well
// inside one screen refresh (16 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <memory>
#include <string>

#include "animation/pose.h"
#include "animation/sequence_document.h"
#include "editor/logic/timeline_layout.h"
#include "editor/timeline_paint.h"

namespace {

const std::string kExamples = std::string(TAMLOR_SOURCE_DIR) + "/examples";
constexpr int kShapes = 500;
constexpr int kKeys = 100;
constexpr int kWidth = 1920;
constexpr int kHeight = 300;
const char* const kTemplates[] = {"Arrow", "Zone", "Unit", "Label", "FrontTicks"};

struct SCENE {
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;

    // Shape i's keyframes stand every `spacing` frames, shifted by i so that
    // neighbouring rows differ.
    explicit SCENE(int spacing) {
        doc = std::make_unique<SEQUENCE_DOCUMENT>(report, kExamples + "/template.set",
                                                  kExamples + "/strlng.ini");
        for (int i = 0; i < kShapes; ++i) {
            FSHAPE& shape = doc->add_shape(kTemplates[i % 5]);
            SHAPE_KEY key = blank_key(shape.slot_count());
            for (int k = 0; k < kKeys; ++k) {
                key.colour = (i * 2654435761u + k) & 0xFFFFFF;
                doc->frames.add(i, k * spacing + i % spacing, key);
            }
        }
    }
};

TIMELINE_LAYOUT layout_for(const SEQUENCE_DOCUMENT& doc, int height, const QFont& font) {
    TIMELINE_LAYOUT layout;
    size_timeline(layout, font);
    layout.width = kWidth;
    layout.height = height;
    layout.rows = doc.shape_count();
    layout.last_frame = doc.frames.last_frame;
    layout.clamp();
    return layout;
}

void paint(benchmark::State& state, const SEQUENCE_DOCUMENT& doc, TIMELINE_LAYOUT layout) {
    const QFont font = QGuiApplication::font();
    const TIMELINE_LOOK look = timeline_look(QGuiApplication::palette(), font);
    TIMELINE_SCENE scene;
    scene.doc = &doc;
    scene.selected = (layout.visible_rows().first + layout.visible_rows().second) / 2;
    scene.current_frame = doc.frames.last_frame / 2;
    QImage picture(layout.width, layout.height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        paint_timeline(painter, layout, scene, look, picture.rect());
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
    const auto [first, end] = layout.visible_rows();
    state.counters["rows"] = end - first;
    state.counters["paints/s"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

SCENE& dense() {
    static SCENE s(3);  // frames 0 ... 299
    return s;
}

void BM_Fit(benchmark::State& state) {
    paint(state, *dense().doc, layout_for(*dense().doc, kHeight, QGuiApplication::font()));
}
BENCHMARK(BM_Fit)->Name("Timeline/fit")->Unit(benchmark::kMillisecond);

void BM_Scrolled(benchmark::State& state) {
    TIMELINE_LAYOUT layout = layout_for(*dense().doc, kHeight, QGuiApplication::font());
    layout.scroll_y = layout.max_scroll_y() / 2;
    paint(state, *dense().doc, layout);
}
BENCHMARK(BM_Scrolled)->Name("Timeline/scrolled")->Unit(benchmark::kMillisecond);

void BM_Zoomed(benchmark::State& state) {
    TIMELINE_LAYOUT layout = layout_for(*dense().doc, kHeight, QGuiApplication::font());
    layout.scroll_y = layout.max_scroll_y() / 2;
    layout.zoom_by(8, kWidth / 2);
    paint(state, *dense().doc, layout);
}
BENCHMARK(BM_Zoomed)->Name("Timeline/zoomed")->Unit(benchmark::kMillisecond);

void BM_Long(benchmark::State& state) {
    static SCENE spread(655);  // frames 0 ... 65334
    paint(state, *spread.doc, layout_for(*spread.doc, kHeight, QGuiApplication::font()));
}
BENCHMARK(BM_Long)->Name("Timeline/long")->Unit(benchmark::kMillisecond);

void BM_AllRows(benchmark::State& state) {
    const QFont font = QGuiApplication::font();
    TIMELINE_LAYOUT probe = layout_for(*dense().doc, kHeight, font);
    const int tall = probe.ruler_height + kShapes * probe.row_height;
    paint(state, *dense().doc, layout_for(*dense().doc, tall, font));
}
BENCHMARK(BM_AllRows)->Name("Timeline/all_rows")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Painting into a picture needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
