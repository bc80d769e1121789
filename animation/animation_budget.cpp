/*
 * Checks whether precalculating every frame stays within kMaxPrecalculated, and builds the
 * animator to match. Both precalculation_problem overloads boil their input down to a shape count,
 * the first shape's slot count, a total slot count and a frame count, and problem weighs these.
 * build_animator runs the document overload first.
 */
#include "animation/animation_budget.h"

#include "animation/frame_animator.h"
#include "animation/sequence_document.h"

namespace {

// "65535 frames x 2000 shapes x 4 slots", or "with 12 slots in all" when the
// shapes differ; first_slots is the first shape's slot count.
MESSAGE animation_size(int shapes, int first_slots, long long slots, int frames) {
    // The size is worded as shapes times slots each when the total splits evenly into first_slots
    // per shape; for example, 3 shapes whose first has 4 slots and 12 slots in all.
    if (shapes > 0 && slots % shapes == 0 && slots / shapes == first_slots)
        return MESSAGE(MESSAGE_KIND::animation_size_even, {frames, shapes, slots / shapes});
    return MESSAGE(MESSAGE_KIND::animation_size_mixed, {frames, shapes, slots});
}

MESSAGE problem(int shapes, int first_slots, long long slots, int frames) {
    const long long per_frame = slots + shapes;
    // Dividing the limit avoids multiplying per_frame by frames, which could overflow; 300 frames
    // allow 55924 values per frame, and 20 shapes of 8 slots need 180.
    if (frames <= 0 || per_frame <= kMaxPrecalculated / frames) return {};
    return MESSAGE(MESSAGE_KIND::animation_too_large,
                   {animation_size(shapes, first_slots, slots, frames), per_frame * frames,
                    kMaxPrecalculated});
}

}  // namespace

MESSAGE precalculation_problem(const SEQUENCE_CONTENT& content, long long slots, int frames) {
    const int shapes = static_cast<int>(content.shapes.size());
    return problem(shapes, shapes > 0 ? content.shapes[0]->slot_count() : 0, slots, frames);
}

MESSAGE precalculation_problem(const SEQUENCE_DOCUMENT& doc) {
    long long slots = 0;
    for (int i = 0; i < doc.shape_count(); ++i) slots += doc.shape(i).slot_count();
    const int shapes = doc.shape_count();
    return problem(shapes, shapes > 0 ? doc.shape(0).slot_count() : 0, slots,
                   doc.frames.last_frame);
}

std::unique_ptr<FRAME_ANIMATOR> build_animator(SEQUENCE_DOCUMENT& doc) {
    FRAME_MAP no_frames;
    // With an empty map the animator's constructor returns before building any per-shape arrays,
    // and frame_count comes out 0.
    FRAME_MAP& source = precalculation_problem(doc).empty() ? doc.frames : no_frames;
    return std::make_unique<FRAME_ANIMATOR>(doc.templates, doc.template_names(), source,
                                            doc.shape_count());
}
