// The whole road of a briefing frame from arbitrary text: a template set and
// a sequence (separated by a line "%%"), loaded, animated, posed at one frame,
// every shape evaluated, rasterised and packed.  Nothing may crash, and every
// step must stay within its bounds of memory and time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"
#include "base/briefing_format.h"
#include "base/report.h"
#include "fuzz_target.h"
#include "render/mask_pack.h"
#include "render/raster.h"
#include "shapes/evaluation_errors.h"

#ifndef TAMLOR_SOURCE_DIR
#define TAMLOR_SOURCE_DIR "."
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kMaxInput = 16384;
    if (size > kMaxInput) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n%%\n");
    const std::string_view set = input.substr(0, split);
    const std::string_view sequence =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 4);
    const std::string set_path = write_scratch_file("template.set", set);
    const std::string sequence_path = write_scratch_file("in.kfs", sequence);
    if (set_path.empty() || sequence_path.empty()) return 0;

    COLLECTING_REPORT report;
    SEQUENCE_DOCUMENT doc(report, set_path, TAMLOR_SOURCE_DIR "/examples/strlng.ini");
    const bool loaded = read_sequence(doc, sequence_path, report);
    std::remove(set_path.c_str());
    std::remove(sequence_path.c_str());
    if (!loaded) return 0;

    // Precalculating is linear in shapes x frames; keep the fuzzer's inputs
    // to animations it can build in a moment.
    constexpr long kMaxShapeFrames = 20000;
    if (static_cast<long>(doc.frames.last_frame) * doc.shape_count() > kMaxShapeFrames) return 0;
    const std::unique_ptr<FRAME_ANIMATOR> built = build_animator(doc);
    FRAME_ANIMATOR& animator = *built;
    if (animator.frame_count <= 0) return 0;
    animator.current = animator.frame_count / 2;

    IMAGE mask;
    mask.init(kMaskWidth, kMaskHeight, 1, kMaskWidth);
    std::vector<uint8_t> packed(max_packed_size(kMaskWidth, kMaskHeight));
    EVALUATION_ERRORS errors;
    const int shapes = std::min(animator.shape_count, static_cast<int>(animator.per_frame.size()));
    for (int i = 0; i < shapes; ++i) {
        FSHAPE& s = animator.shape_at(i);
        PATH outline(2);
        outline.reset();
        errors.evaluate(s, outline, i, doc.template_name(i));
        const PIXEL_BOX box = draw_mask(outline, mask, s.get_width());
        if (box.x0 < 0 || box.y0 < 0 || box.x1 > kMaskWidth || box.y1 > kMaskHeight) std::abort();
        if (pack_mask(mask, packed.data(), box) > packed.size()) std::abort();
    }
    return 0;
}
