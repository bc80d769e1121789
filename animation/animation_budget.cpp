#include "animation/animation_budget.h"

#include "animation/frame_animator.h"
#include "animation/sequence_document.h"

namespace {

// "65535 frames x 2000 shapes x 4 slots", or "with 12 slots in all" when the
// shapes differ.
std::string animation_size(const SEQUENCE_DOCUMENT& doc, long long slots, int frames) {
    const int shapes = doc.shape_count();
    std::string size = std::to_string(frames) + " frames x " + std::to_string(shapes) + " shapes";
    if (shapes > 0 && slots % shapes == 0 && slots / shapes == doc.shape(0).slot_count())
        return size + " x " + std::to_string(slots / shapes) + " slots";
    return size + " with " + std::to_string(slots) + " slots in all";
}

}  // namespace

std::string precalculation_problem(const SEQUENCE_DOCUMENT& doc, long long slots, int frames) {
    const long long per_frame = slots + doc.shape_count();
    if (frames <= 0 || per_frame <= kMaxPrecalculated / frames) return {};
    return "the animation is too large to precalculate: " + animation_size(doc, slots, frames) +
           " need " + std::to_string(per_frame * frames) +
           " frame values (each slot and each shape's attributes in every frame); the limit is " +
           std::to_string(kMaxPrecalculated);
}

std::string precalculation_problem(const SEQUENCE_DOCUMENT& doc) {
    long long slots = 0;
    for (int i = 0; i < doc.shape_count(); ++i) slots += doc.shape(i).slot_count();
    return precalculation_problem(doc, slots, doc.frames.last_frame);
}
