// Reads an arbitrary sequence file against the sample templates.  Loading
// must never crash; and once a loaded sequence has been saved, saving and
// loading it again must not change it.  (The first save may normalise: a
// template name ending in a carriage return, say, cannot survive a text line.)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"
#include "base/report.h"
#include "fuzz_target.h"

#ifndef TAMLOR_SOURCE_DIR
#define TAMLOR_SOURCE_DIR "."
#endif

namespace {

std::string scratch_file(const char* what) {
    return "/tmp/tamlor-fuzz-" + std::to_string(getpid()) + "-" + what + ".kfs";
}

COLLECTING_REPORT& problems() {
    static COLLECTING_REPORT report;
    return report;
}

SEQUENCE_DOCUMENT& document() {
    static SEQUENCE_DOCUMENT doc(problems(), TAMLOR_SOURCE_DIR "/examples/template.set",
                                 TAMLOR_SOURCE_DIR "/examples/strlng.ini");
    problems().items.clear();
    return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kMaxFile = 16384;
    if (size > kMaxFile) return 0;
    SEQUENCE_DOCUMENT& doc = document();
    COLLECTING_REPORT& report = problems();
    const std::string in = scratch_file("in");
    std::FILE* f = std::fopen(in.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    read_sequence(doc, in, report);
    std::remove(in.c_str());

    // Precalculating is linear in shapes x frames; keep the fuzzer's inputs
    // to animations it can build in a moment.
    constexpr long kMaxShapeFrames = 20000;
    if (static_cast<long>(doc.frames.last_frame) * doc.shape_count() <= kMaxShapeFrames)
        build_animator(doc);

    const std::string out = scratch_file("out");
    std::string saved[2];
    for (std::string& text : saved) {
        if (!write_sequence(doc, out, report)) std::abort();
        if (!read_sequence(doc, out, report)) std::abort();
        text = sequence_text(doc);
    }
    std::remove(out.c_str());
    if (saved[0] != saved[1]) std::abort();
    return 0;
}
