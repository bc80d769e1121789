// The commands on the selected shape's keyframes and the frame the editor
// stands at.
#include "animation/pose.h"
#include "editor/logic/view_model.h"

bool VIEW_MODEL::can_edit_keys() const {
    return !playing() && doc.frames.size() > 0 && doc.frames.has_keys(selected);
}

bool VIEW_MODEL::add_keyframe(int number) {
    const FSHAPE* shape = selected_shape();
    if (!shape) return true;
    if (doc.frames.contains(selected, number)) return false;
    begin_step("Add keyframe");
    note_change(selected);
    doc.frames.add(selected, number, shape->snapshot());
    current_frame = number;
    end_step();
    sync_view();
    return true;
}

bool VIEW_MODEL::delete_keyframe(int number) {
    if (doc.shape_count() == 0) return true;
    // During playback nothing is selected, so there is no keyframe to find.
    if (!doc.frames.contains(selected, number)) return false;
    begin_step("Delete keyframe");
    note_change(selected);
    doc.frames.remove(selected, number);
    end_step();
    sync_view();
    return true;
}

bool VIEW_MODEL::move_keyframe(int from_frame, int to_frame) {
    const FSHAPE* shape = selected_shape();
    if (!shape) return true;
    if (doc.frames.contains(selected, to_frame)) return false;
    begin_step("Move keyframe");
    note_change(selected);
    // The moved keyframe takes the shape's state as it is now.
    doc.frames.add(selected, to_frame, shape->snapshot());
    // A missing source leaves the new keyframe where it is.
    const bool moved = doc.frames.remove(selected, from_frame) == KEY_EDIT::done;
    end_step();
    if (!moved) return false;
    sync_view();
    return true;
}

void VIEW_MODEL::next_keyframe() {
    step_to_keyframe(true);
}

void VIEW_MODEL::previous_keyframe() {
    step_to_keyframe(false);
}

void VIEW_MODEL::step_to_keyframe(bool forward) {
    if (!can_edit_keys()) return;
    current_frame = forward ? doc.frames.next(selected, current_frame)
                            : doc.frames.prev(selected, current_frame);
    apply_key(*selected_shape(), doc.frames.get(selected, current_frame));
    host_.invalidate();
    sync_view();
}
