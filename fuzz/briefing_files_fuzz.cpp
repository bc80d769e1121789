// Reads arbitrary briefing files the way tamlor-preview does: the input is
// split into a part0.dat and a part0.off, which are loaded, checked and
// composed frame by frame.  Damaged files must be reported, never crash.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/report.h"
#include "fuzz_target.h"
#include "preview/briefing.h"
#include "preview/briefing_checker.h"
#include "preview/frame_composer.h"

namespace {

void write_file(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes say how much of the rest is the .dat file.
    if (size < 2) return 0;
    size_t dat_size = (data[0] | (data[1] << 8)) % (size - 1);
    const uint8_t* dat = data + 2;
    const uint8_t* off = dat + dat_size;
    size_t off_size = size - 2 - dat_size;

    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("tamlor-fuzz-briefing-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    write_file(dir / "part0.dat", dat, dat_size);
    write_file(dir / "part0.off", off, off_size);

    COLLECTING_REPORT report;
    BRIEFING briefing;
    if (load_briefing(dir, briefing, report)) {
        check_briefing(briefing, report);
        FRAME_COMPOSER composer(briefing);
        IMAGE frame;
        // Composing is linear in the frames; a few show every code path.
        constexpr int kMaxFrames = 8;
        for (int f = 0; f < briefing.frame_count() && f < kMaxFrames; ++f)
            composer.compose(f, frame, report);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
