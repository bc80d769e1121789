// Decoding versus composing briefing frames.  Composing a frame (laying its
// already decoded masks over the background) should cost at most twice as
// much as decoding those masks; the ratio is printed at the end of the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/report.h"
#include "preview/briefing.h"
#include "preview/frame_composer.h"
#include "preview/mask_decoder.h"
#include "tests/preview/mask_encoder.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

std::uint8_t coverage(double inside_distance) {  // >0 inside, one pixel of anti-aliasing
    return std::uint8_t(std::clamp(inside_distance + 0.5, 0.0, 1.0) * 255.0 + 0.5);
}

Pixels ellipse(double cx, double cy, double rx, double ry) {
    Pixels p(kMaskPixels, 0);
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
            p[std::size_t(y) * kMaskWidth + x] = coverage(d);
        }
    return p;
}

Pixels ring(double cx, double cy, double r, double width) {
    Pixels p(kMaskPixels, 0);
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r;
            p[std::size_t(y) * kMaskWidth + x] = coverage(width / 2 - std::abs(d));
        }
    return p;
}

Pixels line(double x0, double y0, double x1, double y1, double width) {
    Pixels p(kMaskPixels, 0);
    const double lx = x1 - x0, ly = y1 - y0, len2 = lx * lx + ly * ly;
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double t = std::clamp((px * lx + py * ly) / len2, 0.0, 1.0);
            const double d = std::hypot(px - t * lx, py - t * ly);
            p[std::size_t(y) * kMaskWidth + x] = coverage(width / 2 - d);
        }
    return p;
}

struct SCENE {
    const char* name;
    std::vector<Pixels> masks;
    std::vector<int> opacities;
};

// What a briefing frame looks like: a translucent zone, a ring, arrows as
// thick lines, unit markers.
SCENE briefing_scene() {
    SCENE s{"briefing", {}, {}};
    s.masks.push_back(ellipse(260, 190, 150, 90));
    s.opacities.push_back(102);
    s.masks.push_back(ring(520, 150, 70, 4));
    s.opacities.push_back(204);
    s.masks.push_back(line(60, 330, 700, 60, 6));
    s.opacities.push_back(204);
    s.masks.push_back(line(100, 40, 400, 300, 5));
    s.opacities.push_back(163);
    s.masks.push_back(line(450, 350, 730, 250, 8));
    s.opacities.push_back(204);
    for (int i = 0; i < 3; ++i) {
        s.masks.push_back(ellipse(150 + 200 * i, 300 - 60 * i, 10, 10));
        s.opacities.push_back(204);
    }
    return s;
}

// The hard case: large translucent fills covering most of the picture.
SCENE large_fill_scene() {
    SCENE s{"large fills", {}, {}};
    s.masks.push_back(ellipse(384, 192, 380, 190));
    s.opacities.push_back(102);
    s.masks.push_back(ellipse(250, 200, 240, 180));
    s.opacities.push_back(150);
    s.masks.push_back(ellipse(520, 180, 240, 180));
    s.opacities.push_back(204);
    return s;
}

const SCENE& scene(int which) {
    static const SCENE scenes[2] = {briefing_scene(), large_fill_scene()};
    return scenes[which];
}

// The part files of a one-frame briefing of the scene.
struct SCENE_FILES {
    std::vector<std::uint8_t> data;    // part0.dat
    std::vector<std::size_t> offsets;  // each shape's mask in `data`
    std::string index;                 // part0.off
};

SCENE_FILES files_of(const SCENE& s) {
    SCENE_FILES files;
    for (std::size_t i = 0; i < s.masks.size(); ++i) {
        files.offsets.push_back(files.data.size());
        const auto packed = test_encoder::encode_mask(s.masks[i]);
        files.data.insert(files.data.end(), packed.begin(), packed.end());
        files.index += std::to_string(i) + " " + std::to_string(files.offsets.back()) + " " +
                       std::to_string(0x2080F0u + 0x101010u * unsigned(i)) + " " +
                       std::to_string(s.opacities[i]) + "\r\n";
    }
    return files;
}

// The scene's briefing written to a scratch folder, removed at the end.
class SCENE_FOLDER {
  public:
    explicit SCENE_FOLDER(const SCENE_FILES& files) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tamlor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern;
        write(path_ / "part0.dat", files.data.data(), files.data.size());
        write(path_ / "part0.off", files.index.data(), files.index.size());
    }
    ~SCENE_FOLDER() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    static void write(const std::filesystem::path& path, const void* bytes, std::size_t size) {
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes, 1, size, f);
            std::fclose(f);
        }
    }
    std::filesystem::path path_;
};

// Decoding every mask of the frame, as for a frame whose shapes all changed.
void BM_decode(benchmark::State& state) {
    const SCENE_FILES files = files_of(scene(int(state.range(0))));
    std::vector<DECODED_MASK> masks(files.offsets.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < files.offsets.size(); ++i) {
            const MASK_READ read = read_mask(files.data, files.offsets[i], &masks[i]);
            benchmark::DoNotOptimize(read.end);
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(scene(int(state.range(0))).name);
}

// Composing the frame with its masks in the cache.
void BM_compose(benchmark::State& state) {
    const SCENE_FOLDER folder(files_of(scene(int(state.range(0)))));
    COLLECTING_REPORT report;
    BRIEFING b;
    if (!load_briefing(folder.path(), b, report)) {
        state.SkipWithError(report.items.empty() ? "no briefing" : report.items[0].text.c_str());
        return;
    }
    FRAME_COMPOSER composer(b);
    IMAGE frame;
    composer.compose(0, frame, report);  // fills the cache
    for (auto _ : state) {
        composer.compose(0, frame, report);
        benchmark::DoNotOptimize(frame.pixels.data());
        benchmark::ClobberMemory();
    }
    if (!report.items.empty()) state.SkipWithError(report.items[0].text.c_str());
    state.SetLabel(scene(int(state.range(0))).name);
}

BENCHMARK(BM_decode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_compose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Keeps the CPU time of every run so that main can print the ratios (CPU
// time, not wall time, so that other work on the machine does not skew them).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the medians stand for the runs.
        for (const Run& run : runs)
            if (!run.error_occurred &&
                (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
                seconds[run.run_name.str()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int which = 0; which < 2; ++which) {
        std::string arg = "/";
        arg += std::to_string(which);
        const auto decode = reporter.seconds.find("BM_decode" + arg);
        const auto compose = reporter.seconds.find("BM_compose" + arg);
        if (decode == reporter.seconds.end() || compose == reporter.seconds.end()) continue;
        const double ratio = compose->second / decode->second;
        std::printf("compose/decode, %s frame (%zu masks): %.2f (target <= 2)\n", scene(which).name,
                    scene(which).masks.size(), ratio);
    }
    benchmark::Shutdown();
    return 0;
}
