/*
 * Builds each frame on a copy of a fixed mask-sized base image, blending the frame's masks in
 * index order. Decoded masks are kept in a cache that belongs to one part at a time.
 */
#include "preview/frame_composer.h"

#include "preview/mask_blend.h"
#include "preview/out_of_memory.h"

FRAME_COMPOSER::FRAME_COMPOSER(BRIEFING& briefing, const IMAGE* background)
    : briefing_(briefing), base_(colour_image(kMaskWidth, kMaskHeight)) {
    // blit places the background at the corner, and whatever it does not cover stays as
    // colour_image made it.
    if (background) base_.blit(*background, 0, 0);
}

bool FRAME_COMPOSER::compose(int frame, IMAGE& out, REPORT& report) {
    // Plain names rather than a structured binding: the lambda below uses
    // them, which older compilers do not allow for bindings.
    const std::pair<int, int> where = briefing_.locate(frame);
    const int part_number = where.first;
    const int local = where.second;
    if (part_number < 0) {
        report.report("", 0,
                      "frame " + std::to_string(frame) + " is not in the briefing (it has " +
                          std::to_string(briefing_.frame_count()) + " frames)");
        return false;
    }
    BRIEFING_PART& part = briefing_.parts[part_number];
    // Offsets only have meaning within one part's .dat, so switching parts empties the cache.
    if (part_number != cached_part_) {
        cache_.clear();
        cached_part_ = part_number;
    }
    return while_reading(part.data_path, [&] {
        out = base_;
        bool ok = true;
        for (const INDEX_LINE& line : part.frame(local)) {
            MASK_PROBLEM problem;
            const DECODED_MASK* mask = cache_.get(part.data, line.offset, problem);
            // An undecodable mask is reported and skipped. The remaining masks are still blended,
            // and the frame returns false.
            if (!mask) {
                report.report(part.index_path, line.line,
                              "the mask at offset " + std::to_string(line.offset) +
                                  " cannot be decoded: " + part.data_path + ": offset " +
                                  std::to_string(problem.offset) + ": " + problem.text);
                ok = false;
                continue;
            }
            blend_mask(out, *mask, line.colour, line.opacity);
        }
        cache_.end_frame();
        return ok;
    });
}
