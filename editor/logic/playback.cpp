// Playing the animation back: one precalculated frame per timer tick.
#include <algorithm>

#include "animation/animation_budget.h"
#include "animation/pose.h"
#include "editor/logic/view_model.h"

void VIEW_MODEL::animate() {
    if (playing() || doc.frames.size() == 0) return;
    if (MESSAGE why = precalculation_problem(doc); !why.empty()) {
        report->report("", 0, std::move(why));
        return;
    }
    playing_ = true;
    saved_selected = selected;
    selected = -1;      // no handles while playing
    animator_.reset();  // two never hold memory at once
    animator_ = build_animator(doc);
    host_.start_playback_timer();
}

void VIEW_MODEL::tick() {
    if (!playing()) {  // a tick still queued when playback ended
        host_.stop_playback_timer();
        return;
    }
    FRAME_ANIMATOR* animator = animator_.get();
    if (animator && animator->current < animator->frame_count) {
        // Only the rows the animator was built with: each row is its own shape.
        const int rows = std::min({doc.shape_count(), animator->shape_count,
                                   static_cast<int>(animator->per_frame.size())});
        for (int row = 0; row < rows; ++row)
            apply_key(doc.shape(row), animator->shape_at(row).snapshot());
        ++animator->current;
        current_frame = animator->current;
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
    selected = saved_selected;
    if (selected >= doc.shape_count()) selected = doc.shape_count() > 0 ? 0 : -1;
    host_.redraw();
    playing_ = false;
    animator_.reset();
}
