// The keyframe editor: its controls follow the selected shape's keyframes,
// and choosing a frame in it shows every shape as it stands at that frame.
#include "editor/logic/key_editor.h"

#include <algorithm>

#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "base/number_text.h"
#include "base/text.h"
#include "editor/logic/view_model.h"

bool parse_frame_text(const std::string& text, int& frame) {
    // Digits only: a frame number has no sign.
    if (text.empty() || !is_digit_char(text.front())) return false;
    const INTEGER_TEXT n = scan_integer(text);
    if (n.length != text.size()) return false;
    frame = saturated<int>(n.value);
    return true;
}

void VIEW_MODEL::sync_key_editor() {
    KEY_EDITOR& e = key_editor;
    const int s = selected;
    const bool has_keys = doc.frames.has_keys(s);
    if (can_edit_keys()) {
        e.enabled = true;
        e.minimum = doc.frames.first(s);
        e.maximum = doc.frames.last(s);
        e.ticks.clear();
        for (auto [it, end] = doc.frames.shape_range(s); it != end; ++it)
            e.ticks.push_back(it->first.second);
    } else {
        if (!has_keys) {
            e.ticks.clear();
            e.thumb = e.minimum;
        }
        e.enabled = false;
    }
    // The thumb stays inside the range, as the control keeps it.
    if (has_keys) e.thumb = std::clamp(current_frame, e.minimum, e.maximum);
    e.frame = current_frame;
    e.is_key = doc.frames.contains(s, current_frame);
    write_frame_field();
}

void VIEW_MODEL::write_frame_field() {
    const std::string text = std::to_string(key_editor.frame);
    if (text != key_editor.frame_text) {
        show_frame_text(text);
    } else {
        host_.show_key_editor(key_editor);
    }
}

// A number the author types moves the editor there, as the slider's end of
// move does: edits made next are stored at the frame on screen, never into a
// keyframe that is not shown.
void VIEW_MODEL::typed_frame(const std::string& text) {
    int frame = 0;
    if (!parse_frame_text(text, frame)) {
        show_frame_text(text);
        return;
    }
    // No keyframe can lie beyond the last frame a sequence holds.
    go_to_frame(std::min(frame, kMaxSequenceFrame), text);
}

void VIEW_MODEL::go_to_frame(int frame, const std::string& text) {
    KEY_EDITOR& e = key_editor;
    current_frame = frame;
    for (int i = 0; i < doc.shape_count(); ++i) pose_at(doc.shape(i), doc.frames, i, frame);
    e.frame_text = text;
    e.frame = frame;
    e.is_key = doc.frames.contains(selected, frame);
    if (doc.frames.has_keys(selected)) e.thumb = std::clamp(frame, e.minimum, e.maximum);
    if (const FSHAPE* shape = selected_shape())
        host_.set_param_bar_positions(param_positions(*shape));
    host_.redraw();
    host_.show_key_editor(e);
}

// A number written into the box by sync_view poses every shape there that
// the slider reaches, but current_frame (where edits are stored) is the
// caller's to set.
void VIEW_MODEL::show_frame_text(const std::string& text) {
    KEY_EDITOR& e = key_editor;
    e.frame_text = text;
    int frame = 0;
    if (!parse_frame_text(text, frame)) {
        host_.show_key_editor(e);
        return;
    }
    e.frame = frame;
    const bool on_slider = e.in_range(frame);
    if (on_slider) e.is_key = doc.frames.contains(selected, frame);
    bool redraw_now = false;
    bool repaint = false;
    for (int i = 0; i < doc.shape_count(); ++i) {
        const bool keyed_there =
            doc.frames.has_keys(i) && doc.frames.first(i) <= frame && frame <= doc.frames.last(i);
        // A shape is posed between its keyframes only at a frame the slider
        // reaches; one outside its keyframes is collapsed at every frame.
        if (keyed_there && !on_slider) continue;
        if (keyed_there) e.thumb = frame;
        const POSE pose = pose_at(doc.shape(i), doc.frames, i, frame);
        redraw_now = redraw_now || pose == POSE::interpolated;
        repaint = true;
    }
    if (redraw_now) {
        host_.redraw();
    } else if (repaint) {
        host_.invalidate();
    }
    host_.show_key_editor(e);
}

void VIEW_MODEL::slider_page(bool towards_end) {
    const int s = selected;
    const int to =
        towards_end ? doc.frames.next(s, key_editor.thumb) : doc.frames.prev(s, key_editor.thumb);
    if (to == kNoKeyframe) return;
    key_editor.thumb = to;
    host_.show_key_editor(key_editor);
}

void VIEW_MODEL::slider_dragged(int position) {
    key_editor.thumb = position;
    current_frame = position;
    key_editor.frame = position;
    key_editor.is_key = doc.frames.contains(selected, position);
    write_frame_field();  // the shapes follow the thumb
}

void VIEW_MODEL::slider_move_finished(int position) {
    key_editor.thumb = position;
    current_frame = position;
    key_editor.frame = position;
    write_frame_field();
    for (int i = 0; i < doc.shape_count(); ++i)
        if (pose_at(doc.shape(i), doc.frames, i, current_frame) == POSE::stored) host_.invalidate();
    if (const FSHAPE* shape = selected_shape())
        host_.set_param_bar_positions(param_positions(*shape));
    host_.redraw();
}
