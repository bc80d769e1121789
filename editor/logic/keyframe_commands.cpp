// The commands on the selected shape's keyframes and the frame the editor
// stands at.
#include "animation/pose.h"
#include "editor/logic/view_model.h"

bool VIEW_MODEL::can_edit_keys() const {
    return !playing() && doc.frames.size() > 0 && doc.frames.has_keys(doc.selected);
}

bool VIEW_MODEL::add_keyframe(int number) {
    const FSHAPE* shape = selected_shape();
    if (!shape) return true;
    if (doc.frames.contains(doc.selected, number)) return false;
    begin_step("Add keyframe");
    note_change(doc.selected);
    doc.frames.add(doc.selected, number, shape->snapshot());
    doc.current_frame = number;
    end_step();
    sync_view();
    return true;
}

bool VIEW_MODEL::delete_keyframe(int number) {
    if (doc.shape_count() == 0) return true;
    // During playback nothing is selected, so there is no keyframe to find.
    if (!doc.frames.contains(doc.selected, number)) return false;
    begin_step("Delete keyframe");
    note_change(doc.selected);
    doc.frames.remove(doc.selected, number);
    end_step();
    sync_view();
    return true;
}

bool VIEW_MODEL::move_keyframe(int from_frame, int to_frame) {
    const FSHAPE* shape = selected_shape();
    if (!shape) return true;
    if (doc.frames.contains(doc.selected, to_frame)) return false;
    begin_step("Move keyframe");
    note_change(doc.selected);
    // The moved keyframe takes the shape's state as it is now.
    doc.frames.add(doc.selected, to_frame, shape->snapshot());
    // A missing source leaves the new keyframe where it is.
    const bool moved = doc.frames.remove(doc.selected, from_frame) == 0;
    end_step();
    if (!moved) return false;
    sync_view();
    return true;
}

void VIEW_MODEL::next_keyframe() {
    if (!can_edit_keys()) return;
    doc.current_frame = doc.frames.next(doc.selected, doc.current_frame);
    apply_key(*selected_shape(), doc.frames.get(doc.selected, doc.current_frame));
    host_.invalidate();
    sync_view();
}

void VIEW_MODEL::previous_keyframe() {
    if (!can_edit_keys()) return;
    doc.current_frame = doc.frames.prev(doc.selected, doc.current_frame);
    apply_key(*selected_shape(), doc.frames.get(doc.selected, doc.current_frame));
    host_.invalidate();
    sync_view();
}
