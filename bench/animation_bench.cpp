// Building the frame animator, and saving and loading sequences, at sizes a
// long briefing reaches.  The build should cost no more than a few times the
// bare interpolation of the same frames plus writing out their slots: the
// ratio counter of BM_BuildVersusInterpolation says how many times.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "animation/frame_animator.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"

namespace {

const std::string kTemplateSet = std::string(TAMLOR_SOURCE_DIR) + "/examples/template.set";
const std::string kStrings = std::string(TAMLOR_SOURCE_DIR) + "/examples/strlng.ini";
// Four slots, two of them placed relative to the others.
const std::string kTemplate = "CurvedArrow";
constexpr int kShapes = 50;

class QUIET_REPORT : public REPORT {
  public:
    void report(const REPORT_ITEM&) override {}
};

// A document of kShapes shapes with keyframes every `step` frames, so that
// last_frame is `frames`.
std::unique_ptr<SEQUENCE_DOCUMENT> make_document(REPORT& report, int frames, int step) {
    auto doc = std::make_unique<SEQUENCE_DOCUMENT>(report, kTemplateSet, kStrings);
    std::mt19937 rng(4711);
    std::uniform_real_distribution<double> coord(0, 768);
    for (int s = 0; s < kShapes; ++s) {
        FSHAPE& shape = doc->add_shape(kTemplate);
        for (int f = 0; f <= frames; f += step) {
            SHAPE_KEY key = shape.snapshot();
            for (PNT& p : key.points) p = {coord(rng), coord(rng) / 2};
            key.colour = static_cast<int>(rng() & 0xFFFFFF);
            key.width = static_cast<uint8_t>(rng() % 12);
            key.alpha = (rng() % 1000) / 999.0;
            doc->frames.add(s, f, key);
        }
    }
    return doc;
}

size_t heap_in_use() {
    return mallinfo2().uordblks;
}

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void set_memory_counters(benchmark::State& state, size_t bytes, int frames) {
    double shape_frames = static_cast<double>(kShapes) * frames;
    state.counters["heap_MB"] = bytes / 1e6;
    state.counters["bytes_per_shape_frame"] = bytes / shape_frames;
    state.counters["MB_for_50x10000"] = bytes / shape_frames * kShapes * 10000 / 1e6;
    state.counters["peak_rss_MB"] = peak_rss_kib() / 1024.0;
}

void BM_BuildAnimator(benchmark::State& state) {
    QUIET_REPORT quiet;
    const int frames = static_cast<int>(state.range(0));
    auto doc = make_document(quiet, frames, 10);
    size_t bytes = 0;
    for (auto _ : state) {
        size_t before = heap_in_use();
        FRAME_ANIMATOR anim(doc->templates, doc->template_names(), doc->frames, doc->shape_count());
        bytes = heap_in_use() - before;
        benchmark::DoNotOptimize(anim.per_frame.data());
    }
    set_memory_counters(state, bytes, frames);
    // For comparison, one posed FSHAPE per frame: the object plus its slots'
    // own heap block (glibc: 8 bytes of header, rounded up to 16).
    constexpr size_t slot_block = (4 * sizeof(CTRL_POINT) + 8 + 15) / 16 * 16;
    state.counters["bytes_per_frame_as_FSHAPE"] = sizeof(FSHAPE) + slot_block;
    state.SetItemsProcessed(state.iterations() * kShapes * frames);
}
BENCHMARK(BM_BuildAnimator)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAnimator)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a frame costs at the least: its key interpolated and its slots and
// attributes written into fresh storage of the animator's size, with no
// shape posed.
void interpolate_all(const SEQUENCE_DOCUMENT& doc, int frames) {
    SHAPE_KEY between;
    // Held to the end, as the animator holds every shape's frames.
    std::vector<std::vector<SLOT_UV>> all_uv(kShapes);
    std::vector<std::vector<FRAME_ATTRS>> all_attrs(kShapes);
    for (int d = 0; d < kShapes; ++d) {
        std::vector<SLOT_UV>& uv = all_uv[d];
        std::vector<FRAME_ATTRS>& attrs = all_attrs[d];
        uv.resize(static_cast<size_t>(frames) * 4);
        attrs.resize(frames);
        auto [begin, end] = doc.frames.shape_range(d);
        size_t at = 0;
        for (auto it = begin, nx = std::next(begin); nx != end; it = nx++) {
            int a = it->first.second, b = nx->first.second;
            for (int f = a; f < b && f < frames; ++f) {
                interpolate_into(it->second, nx->second, static_cast<double>(f - a) / (b - a), 4,
                                 between);
                for (const PNT& p : between.points) uv[at++] = {p.x, p.y};
                attrs[f] = {between.alpha, between.colour, between.width};
            }
        }
        benchmark::DoNotOptimize(uv.data());
        benchmark::DoNotOptimize(attrs.data());
        benchmark::ClobberMemory();
    }
}

void BM_InterpolateOnly(benchmark::State& state) {
    QUIET_REPORT quiet;
    const int frames = 2000;
    auto doc = make_document(quiet, frames, 10);
    for (auto _ : state) interpolate_all(*doc, frames);
    state.SetItemsProcessed(state.iterations() * kShapes * frames);
}
BENCHMARK(BM_InterpolateOnly)->Unit(benchmark::kMillisecond);

// Both in the same iterations, so that the ratio compares like with like.
void BM_BuildVersusInterpolation(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    QUIET_REPORT quiet;
    const int frames = 2000;
    auto doc = make_document(quiet, frames, 10);
    clock::duration build{}, raw{};
    for (auto _ : state) {
        auto t0 = clock::now();
        {
            FRAME_ANIMATOR anim(doc->templates, doc->template_names(), doc->frames,
                                doc->shape_count());
            benchmark::DoNotOptimize(anim.per_frame.data());
            build += clock::now() - t0;
        }
        auto t1 = clock::now();
        interpolate_all(*doc, frames);
        raw += clock::now() - t1;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(build).count() / std::chrono::duration<double>(raw).count();
    state.counters["build_ms"] =
        std::chrono::duration<double, std::milli>(build).count() / state.iterations();
    state.counters["interpolate_ms"] =
        std::chrono::duration<double, std::milli>(raw).count() / state.iterations();
}
BENCHMARK(BM_BuildVersusInterpolation)->Unit(benchmark::kMillisecond);

std::string temp_file(const char* stem) {
    return "/tmp/tamlor-bench-" + std::to_string(::getpid()) + "-" + stem + ".kfs";
}

// 50 shapes x 200 keyframes.
void BM_SaveSequence(benchmark::State& state) {
    QUIET_REPORT quiet;
    auto doc = make_document(quiet, 1990, 10);
    const std::string path = temp_file("save");
    for (auto _ : state) {
        if (!write_sequence(*doc, path, quiet)) state.SkipWithError("save failed");
    }
    state.counters["keyframes"] = doc->frames.size();
    state.counters["file_KB"] = sequence_text(*doc).size() / 1024.0;
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveSequence)->Unit(benchmark::kMillisecond);

void BM_SequenceText(benchmark::State& state) {
    QUIET_REPORT quiet;
    auto doc = make_document(quiet, 1990, 10);
    for (auto _ : state) benchmark::DoNotOptimize(sequence_text(*doc));
    state.counters["keyframes"] = doc->frames.size();
}
BENCHMARK(BM_SequenceText)->Unit(benchmark::kMillisecond);

void BM_LoadSequence(benchmark::State& state) {
    QUIET_REPORT quiet;
    auto doc = make_document(quiet, 1990, 10);
    const std::string path = temp_file("load");
    if (!write_sequence(*doc, path, quiet)) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (!read_sequence(*doc, path, quiet)) state.SkipWithError("load failed");
    }
    state.counters["keyframes"] = doc->frames.size();
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadSequence)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
