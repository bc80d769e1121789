/*
 * Implements the editing view's mouse drags, parameter bars, keyframe storing and painting over
 * the document, asking the host for redraws and bar changes. A drag runs press, move, release.
 * Press picks a control point or the whole shape and opens an undo step holding the selected
 * shape. Move changes the shape in place. Release stores the shape into its keyframe at the
 * current frame and closes the step. The parameter bars work the same way through param_press,
 * param_scroll and param_release. drag_point, the drag anchor and the open step are the state
 * shared across these calls.
 */
#include "editor/logic/view_model.h"

#include <cmath>

#include "animation/sequence_file.h"
#include "editor/logic/view_paint.h"

namespace {

// Whether the screen point p lies within radius of the mouse at (x, y).
bool within_reach(PNT p, int x, int y, double radius) {
    // A point far away must not be converted to a pixel coordinate.
    const double far = VIEW_MODEL::kFarAway;
    // NaN fails both comparisons as well, so it is out of reach too.
    if (!(std::fabs(p.x) < far && std::fabs(p.y) < far)) return false;
    // 12.9 becomes 12 and -3.7 becomes -3.
    long long dx = x - static_cast<long long>(p.x);  // truncated towards zero
    long long dy = y - static_cast<long long>(p.y);
    return std::sqrt(static_cast<double>(dy * dy + dx * dx)) <= radius;
}

}  // namespace

VIEW_MODEL::VIEW_MODEL(VIEW_HOST& host, REPORT& report, const std::string& template_path,
                       const std::string& strings_path)
    : doc(report, template_path, strings_path), report(&report), host_(host) {}

FSHAPE* VIEW_MODEL::selected_shape() {
    if (selected < 0 || selected >= doc.shape_count()) return nullptr;
    return &doc.shape(selected);
}

const FSHAPE* VIEW_MODEL::selected_shape() const {
    if (selected < 0 || selected >= doc.shape_count()) return nullptr;
    return &doc.shape(selected);
}

void VIEW_MODEL::press(int x, int y) {
    drag_point = -1;
    // Cleared before any early return, so a refused press leaves dragging() false.
    drag_anchor_x = drag_anchor_y = kNoAnchor;
    if (doc.shape_count() == 0) return;
    // No editing while playback runs over keyframes.
    if (playing() && doc.frames.size() > 0) return;
    // A shape is dragged only once it has a keyframe to store the drag into.
    if (!doc.frames.has_keys(selected)) return;
    const FSHAPE* shape = selected_shape();
    if (!shape) return;
    for (int i = 0; i < shape->point_count(); ++i) {
        if (within_reach(zoom.to_screen(shape->get_point(i)), x, y, kGrabRadius)) {
            drag_point = i;  // the lowest-numbered point in reach wins
            break;
        }
    }
    const PNT at = zoom.to_canvas(x, y);
    // Set even when a point is grabbed; move then checks drag_point first, so the anchor serves
    // only a whole-shape drag.
    drag_anchor_x = at.x;
    drag_anchor_y = at.y;
    // Opened before anything changes, so note_change keeps the shape as it was before the drag.
    begin_step(drag_point >= 0 ? "Move point" : "Move shape");
    note_change(selected);
}

void VIEW_MODEL::move(int x, int y) {
    if (doc.shape_count() == 0 || playing() || doc.frames.size() == 0) return;
    FSHAPE* shape = selected_shape();
    if (!shape) return;
    const PNT at = zoom.to_canvas(x, y);
    if (drag_point >= 0) {
        // A grabbed point goes straight to the mouse's canvas position.
        shape->set_point(drag_point, at.x, at.y);
        host_.redraw();
    } else if (drag_anchor_x != kNoAnchor || drag_anchor_y != kNoAnchor) {
        // The shape moves by whole pixels, where its points lie (a zoomed
        // mouse moves by fractions): what is left over stays between the
        // anchor and the mouse, so the shape keeps up with it.
        const double step_x = std::trunc(at.x - drag_anchor_x);
        // A mouse 2.7 right of the anchor moves the shape 2 and the anchor 2, leaving 0.7 for the
        // next move; -1.4 moves it -1.
        const double step_y = std::trunc(at.y - drag_anchor_y);
        SHAPE_KEY key = shape->snapshot();
        for (int i = 0; i < shape->point_count(); ++i) {
            key.points[i].x += step_x;
            key.points[i].y += step_y;
        }
        apply_key(*shape, key);
        drag_anchor_x += step_x;
        drag_anchor_y += step_y;
        host_.redraw();
    }
}

void VIEW_MODEL::release() {
    if (doc.shape_count() == 0 || playing() || doc.frames.size() == 0) return;
    drag_anchor_x = drag_anchor_y = kNoAnchor;
    drag_point = -1;
    // Stored before the step closes, so the keyframe holds the dragged shape when end_step takes
    // the shape's after state.
    commit_key();
    end_step();
}

void VIEW_MODEL::param_press() {
    if (!selected_shape()) return;
    begin_step("Set parameter");
    note_change(selected);
}

void VIEW_MODEL::param_scroll(int j, int position) {
    FSHAPE* shape = selected_shape();
    if (!shape) return;
    // Without a press (a click on an arrow) the scroll opens and closes its own step.
    const bool own_step = !pending_;
    if (own_step) param_press();
    // Bar position 250 gives the value 0.25.
    shape->set_param(j, position * 0.001);
    commit_key();
    if (own_step) end_step();
    host_.redraw();
}

void VIEW_MODEL::param_release(int j, int position) {
    param_scroll(j, position);
    // param_scroll leaves a step it did not open, so the release closes it here.
    end_step();
}

void VIEW_MODEL::commit_key() {
    const FSHAPE* shape = selected_shape();
    // Only an existing keyframe is overwritten; a frame without one is left without one.
    if (!shape || !doc.frames.contains(selected, current_frame)) return;
    doc.frames.remove(selected, current_frame);
    doc.frames.add(selected, current_frame, shape->snapshot());
}

void VIEW_MODEL::sync_view() {
    sync_param_bars();
    sync_key_editor();
}

void VIEW_MODEL::sync_param_bars() {
    const FSHAPE* shape = selected_shape();
    if (!shape) {
        host_.remove_param_bars();
        bar_count = 0;
        return;
    }
    const int count = shape->param_count();
    // Same shape, same count: the bars stay as they are rather than being rebuilt.
    if (count == bar_count && selected == bars_shape) return;
    bars_shape = selected;
    host_.build_param_bars(param_positions(*shape));
    bar_count = count;
}

std::vector<int> VIEW_MODEL::param_positions(const FSHAPE& shape) const {
    std::vector<int> positions;
    for (int j = 0; j < shape.param_count(); ++j) positions.push_back(param_bar_position(shape, j));
    return positions;
}

void VIEW_MODEL::set_background(std::unique_ptr<IMAGE> picture) {
    background = std::move(picture);
    // Without a background the size given is 0 by 0.
    zoom.set_background_size(background ? background->width : 0,
                             background ? background->height : 0);
    host_.redraw();
}

std::vector<EVAL_ERROR> VIEW_MODEL::paint(IMAGE& picture, int width, int height) {
    // The view size is set before visible_part is asked for.
    zoom.set_view_size(width, height);
    return paint_view(doc, background.get(), picture, zoom.visible_part(), ghosts());
}

std::vector<GHOST> VIEW_MODEL::ghosts() const {
    if (!onion_skin || playing() || !selected_shape()) return {};
    return onion_ghosts(doc.frames, selected, current_frame);
}

int param_bar_position(const FSHAPE& shape, int j) {
    double scaled = shape.get_param(j) * VIEW_MODEL::kParamScale;
    // A value from a sequence file may lie beyond the bar: it shows at an end.
    if (!(scaled > 0)) return 0;
    if (scaled > VIEW_MODEL::kParamScale) return VIEW_MODEL::kParamScale;
    // 0.4567 gives 456.
    return static_cast<int>(scaled);
}
