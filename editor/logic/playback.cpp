// Playing the animation back: one precalculated frame per timer tick.
#include <algorithm>

#include "animation/animation_budget.h"
#include "animation/pose.h"
#include "editor/logic/view_model.h"

void VIEW_MODEL::animate() {
    if (playing() || doc.frames.size() == 0) return;
    if (const std::string why = precalculation_problem(doc); !why.empty()) {
        doc.report->report("", 0, why);
        return;
    }
    doc.frames.playing = true;
    saved_selected = doc.selected;
    doc.selected = -1;  // no handles while playing
    doc.rebuild_animator();
    host_.start_playback_timer();
}

void VIEW_MODEL::tick() {
    if (!playing()) {  // a tick still queued when playback ended
        host_.stop_playback_timer();
        return;
    }
    FRAME_ANIMATOR* animator = doc.animator.get();
    if (animator && animator->current < animator->frame_count) {
        // Only the rows the animator was built with: each row is its own shape.
        const int rows = std::min({doc.shape_count(), animator->shape_count,
                                   static_cast<int>(animator->per_frame.size())});
        for (int row = 0; row < rows; ++row)
            apply_key(doc.shape(row), animator->shape_at(row).snapshot());
        ++animator->current;
        doc.current_frame = animator->current;
        host_.invalidate();
    } else {
        end_playback();
    }
    sync_view();
}

void VIEW_MODEL::stop() {
    if (!playing() || doc.frames.size() == 0) return;
    end_playback();
    sync_view();
}

void VIEW_MODEL::end_playback() {
    host_.stop_playback_timer();
    doc.selected = saved_selected;
    if (doc.selected >= doc.shape_count()) doc.selected = doc.shape_count() > 0 ? 0 : -1;
    host_.redraw();
    doc.frames.playing = false;
}
