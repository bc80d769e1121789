// The briefing renderer on the demo sequence (examples/demo.kfs, 300 frames,
// parts at 100 and 200, as examples/demo.batch renders it):
//   Briefing/whole/threads:0  render_briefing into a scratch folder, on the
//                             calling thread alone (one core)
//   Briefing/whole/threads:N  the same with N helper threads rasterising beside
//                             the caller's (every core)
//   Briefing/draw_only        evaluate + draw_mask of exactly the shapes and
//                             frames the whole run stored a mask for: the
//                             full-canvas drawing every mask cost before masks
//                             were packed from the scan lines
//   Pack/versus_memcpy        packing those masks, and copying the same bytes
//                             with memcpy, mask by mask in turn
// The whole run on one core should cost at most 1.25 x draw_only, and
// packing should run at no less than half the speed of memcpy (ratio 0.5).
// Times are wall-clock, so that the threads' work counts.
//
// Before the renderer packed from scan lines and used every core, whole
// tamlor-batch runs of the demo took about twice as long: over six sessions
// of 25 to 40 alternating runs on the development machine (two cores), the
// old renderer's median time was 1.89 to 2.18 times the new one's (147 ms
// against 73 ms in the quietest), and 1.97 to 2.02 once outlines were
// checked for edges lying on one another.  scripts/batch-speed compares
// builds so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"
#include "base/image.h"
#include "render/briefing.h"
#include "render/mask_pack.h"
#include "render/mask_workers.h"
#include "render/raster.h"
#include "shapes/evaluation_errors.h"
#include "tests/render/mask_decoder.h"

namespace {

const std::string kExamples = std::string(TAMLOR_SOURCE_DIR) + "/examples";
constexpr int kPart1 = 100;
constexpr int kPart2 = 200;

struct DEMO {
    COLLECTING_REPORT report;
    std::unique_ptr<SEQUENCE_DOCUMENT> doc;
    std::string out;                           // scratch folder
    std::vector<std::pair<int, int>> redrawn;  // (frame, shape) pairs that got a mask
    std::vector<std::string> packed;           // every part's .dat content
    int frames = 0;

    DEMO() {
        doc = std::make_unique<SEQUENCE_DOCUMENT>(report, kExamples + "/template.set",
                                                  kExamples + "/strlng.ini");
        if (!read_sequence(*doc, kExamples + "/demo.kfs", report)) std::abort();
        char dir[] = "/tmp/tamlor_render_bench_XXXXXX";
        if (!::mkdtemp(dir)) std::abort();
        out = dir;
        const auto progress = [this](int done, int total) {
            frames = total == kFramesNotKnown ? frames : done;
            return true;
        };
        if (!render_briefing(*doc, out, kPart1, kPart2, 0, report, progress)) std::abort();
        // A shape got a mask in a frame when its offset differs from the one
        // before, or the frame begins a part.
        const int starts[] = {0, kPart1, kPart2};
        for (int k = 0; k < 3; ++k) {
            std::ifstream index(part_file_name(out, k, ".off"));
            std::vector<int> last(doc->shape_count(), -1);
            int shape, offset, colour, opacity, line = 0;
            while (index >> shape >> offset >> colour >> opacity) {
                int frame = starts[k] + line++ / doc->shape_count();
                if (offset != last[shape]) redrawn.emplace_back(frame, shape);
                last[shape] = offset;
            }
            std::ifstream dat(part_file_name(out, k, ".dat"), std::ios::binary);
            std::stringstream bytes;
            bytes << dat.rdbuf();
            packed.push_back(bytes.str());
        }
    }
    ~DEMO() {
        std::string cmd = "rm -rf '" + out + "'";
        if (std::system(cmd.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", out.c_str());
    }
};

DEMO& demo() {
    static DEMO d;
    return d;
}

// Other programs may share the machine: each figure is reported as the
// mean and median of a few repetitions, with their spread.
constexpr int kRepetitions = 5;

// Each run writes into a folder without briefing files, as a batch usually
// does: rewriting truncated files makes the file system flush them at close,
// which would measure the disk rather than the renderer.
void BM_BriefingWhole(benchmark::State& state) {
    DEMO& d = demo();
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < 3; ++k) {
            ::unlink(part_file_name(d.out, k, ".dat").c_str());
            ::unlink(part_file_name(d.out, k, ".off").c_str());
        }
        state.ResumeTiming();
        RENDER_OPTIONS options;
        options.threads = static_cast<int>(state.range(0));
        bool ok = render_briefing(*d.doc, d.out, kPart1, kPart2, 0, d.report, {}, {}, options);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["frames/s"] =
        benchmark::Counter(d.frames, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["masks"] = static_cast<double>(d.redrawn.size());
}
BENCHMARK(BM_BriefingWhole)
    ->Name("Briefing/whole")
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(usable_cores() - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_BriefingDrawOnly(benchmark::State& state) {
    DEMO& d = demo();
    const std::unique_ptr<FRAME_ANIMATOR> built = build_animator(*d.doc);
    FRAME_ANIMATOR& animator = *built;
    IMAGE mask;
    mask.init(kMaskWidth, kMaskHeight, 1, kMaskWidth);
    EVALUATION_ERRORS errors;
    for (auto _ : state) {
        for (auto [frame, shape] : d.redrawn) {
            animator.current = frame;
            FSHAPE& s = animator.shape_at(shape);
            PATH outline(2);
            outline.reset();
            errors.evaluate(s, outline, shape, d.doc->template_name(shape));
            draw_mask(outline, mask, s.get_width());
        }
        benchmark::DoNotOptimize(mask.pixels.data());
    }
    state.counters["masks"] = static_cast<double>(d.redrawn.size());
}
BENCHMARK(BM_BriefingDrawOnly)
    ->Name("Briefing/draw_only")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Packs every stored mask and copies the same bytes with memcpy, mask by mask
// in turn, so that both see the same caches and the same machine speed: the
// ratio counter is memcpy's time over packing's (packing is to reach 0.5).
// Decoding the stored masks is not timed.
void BM_PackVersusMemcpy(benchmark::State& state) {
    DEMO& d = demo();
    IMAGE mask;
    mask.init(kMaskWidth, kMaskHeight, 1, kMaskWidth);
    std::vector<uint8_t> out(max_packed_size(kMaskWidth, kMaskHeight));
    using CLOCK = std::chrono::steady_clock;
    CLOCK::duration packing{}, copying{};
    size_t masks = 0;
    for (auto _ : state) {
        masks = 0;
        CLOCK::duration spent{};
        for (const std::string& part : d.packed) {
            const auto* data = reinterpret_cast<const uint8_t*>(part.data());
            for (size_t at = 0; at < part.size();) {
                DECODED_MASK m;
                if (!decode_mask(data + at, part.size() - at, m).empty()) std::abort();
                std::memcpy(mask.pixels.data(), m.pixels.data(), m.pixels.size());
                at += m.size;
                const auto t0 = CLOCK::now();
                benchmark::DoNotOptimize(pack_mask(mask, out.data()));
                const auto t1 = CLOCK::now();
                std::memcpy(out.data(), mask.pixels.data(), mask.pixels.size());
                benchmark::ClobberMemory();
                const auto t2 = CLOCK::now();
                packing += t1 - t0;
                copying += t2 - t1;
                spent += t2 - t0;
                ++masks;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    const double n = static_cast<double>(state.iterations());
    const double ms = 1e3 / n;
    state.counters["pack_ms"] = std::chrono::duration<double>(packing).count() * ms;
    state.counters["memcpy_ms"] = std::chrono::duration<double>(copying).count() * ms;
    state.counters["ratio"] = std::chrono::duration<double>(copying).count() /
                              std::chrono::duration<double>(packing).count();
    state.counters["masks"] = static_cast<double>(masks);
}
BENCHMARK(BM_PackVersusMemcpy)
    ->Name("Pack/versus_memcpy")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
