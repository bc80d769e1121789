// What the timeline asks of the editor: choosing a shape, a frame, and
// moving a keyframe along its row.
#include <algorithm>
#include <string>

#include "animation/sequence_file.h"
#include "editor/logic/view_model.h"

void VIEW_MODEL::select_shape(int i) {
    if (i < 0 || i >= doc.shape_count()) return;
    stop();  // a still picture to select in, as the keyframe editor needs
    selected = i;
    sync_view();
    host_.redraw();
}

void VIEW_MODEL::go_to(int frame) {
    stop();
    frame = std::clamp(frame, 0, kMaxSequenceFrame);
    go_to_frame(frame, std::to_string(frame));
}

bool VIEW_MODEL::move_shape_keyframe(int i, int from_frame, int to_frame) {
    if (i < 0 || i >= doc.shape_count()) return true;
    if (selected != i || playing()) select_shape(i);
    // Edit keyframe stores the shape as it stands: standing on the keyframe,
    // that is what the keyframe holds.
    if (current_frame != from_frame && doc.frames.contains(i, from_frame)) go_to(from_frame);
    if (!move_keyframe(from_frame, to_frame)) return false;
    go_to(to_frame);
    return true;
}
