/*
 * Converts between timeline pixels and frames or rows, keeps zoom and scroll within range, and
 * finds what a press meets. Every horizontal position goes through pixels_per_frame, the zoom-1
 * axis width times zoom over the frame span, so x_of and frame_at undo each other. Rows are
 * counted down from the ruler's bottom in steps of row_height, less scroll_y. Each member that
 * changes the layout ends by calling clamp. timeline_hit and drag_frame only read a layout.
 */
#include "editor/logic/timeline_layout.h"

#include <algorithm>
#include <cmath>

#include "animation/sequence_file.h"

namespace {

// A frame number from a pixel's frame, kept within lo ... hi (the double is
// clamped first: far outside, it would not fit an int).
int frame_within(double frame, int lo, int hi) {
    return static_cast<int>(std::lround(std::clamp(frame, double(lo), double(hi))));
}

}  // namespace

int TIMELINE_LAYOUT::axis_width() const {
    // Never zero, since pixels_per_frame and max_zoom divide by it.
    return std::max(1, width - axis_left() - kAxisInset);
}

double TIMELINE_LAYOUT::pixels_per_frame() const {
    // Width 500, labels 92: axis_left 100, axis width 500 - 100 - 8 = 392; with last_frame 98 and
    // zoom 1 that is 4 pixels a frame.
    return axis_width() * zoom / frame_span();
}

double TIMELINE_LAYOUT::max_zoom() const {
    // With the numbers above, 48 * 98 / 392 = 12; the floor of 1 keeps clamp's lower bound from
    // passing its upper one when frames are already that wide.
    return std::max(1.0, kMaxPixelsPerFrame * frame_span() / axis_width());
}

int TIMELINE_LAYOUT::max_scroll_x() const {
    // At zoom 2 the axis is 784 pixels wide, so 784 - 392 = 392 can scroll off.
    return std::max(0, static_cast<int>(std::ceil(axis_width() * zoom)) - axis_width());
}

int TIMELINE_LAYOUT::max_scroll_y() const {
    // 10 rows of 20 under a 30-pixel ruler in a 150-pixel area: 200 - 120 = 80.
    return std::max(0, rows * row_height - std::max(0, height - ruler_height));
}

void TIMELINE_LAYOUT::clamp() {
    zoom = std::clamp(zoom, 1.0, max_zoom());
    scroll_x = std::clamp(scroll_x, 0, max_scroll_x());
    scroll_y = std::clamp(scroll_y, 0, max_scroll_y());
}

double TIMELINE_LAYOUT::x_of(int frame) const {
    return axis_left() + frame * pixels_per_frame() - scroll_x;
}

double TIMELINE_LAYOUT::frame_at(double x) const {
    return (x - axis_left() + scroll_x) / pixels_per_frame();
}

int TIMELINE_LAYOUT::axis_frame(int x) const {
    return frame_within(frame_at(x), 0, last_frame);
}

int TIMELINE_LAYOUT::row_top(int row) const {
    return ruler_height + row * row_height - scroll_y;
}

int TIMELINE_LAYOUT::row_at(int y) const {
    if (y < ruler_height) return -1;
    const int row = (y - ruler_height + scroll_y) / row_height;
    // Integer division puts each pixel in exactly one row; past the last row there is none.
    return row < rows ? row : -1;
}

std::pair<int, int> TIMELINE_LAYOUT::visible_rows() const {
    if (height <= ruler_height || rows == 0) return {0, 0};
    const int first = scroll_y / row_height;
    // The row holding the area's bottom pixel, height - 1; adding one makes it an end bound.
    const int last = (height - 1 - ruler_height + scroll_y) / row_height;
    return {std::min(first, rows), std::min(rows, last + 1)};
}

std::pair<int, int> TIMELINE_LAYOUT::visible_frames() const {
    // A mark shows while any of it lies right of the labels and left of the
    // area's edge.
    const double first = std::ceil(frame_at(label_width - kMarkReach));
    const double last = std::floor(frame_at(width + kMarkReach));
    // {1, 0} is the empty range.
    if (last < 0 || first > last_frame) return {1, 0};
    return {frame_within(first, 0, last_frame), frame_within(last, 0, last_frame)};
}

void TIMELINE_LAYOUT::zoom_by(double factor, int x) {
    const double frame = frame_at(x);
    zoom = std::clamp(zoom * factor, 1.0, max_zoom());
    // Solves x_of(frame) = x for scroll_x, so the frame under the mouse stays there unless clamp
    // then moves the scroll at an end.
    scroll_x = static_cast<int>(std::lround(axis_left() + frame * pixels_per_frame() - x));
    clamp();
}

void TIMELINE_LAYOUT::scroll_to_show(int frame) {
    const double x = x_of(frame);
    if (x < axis_left()) {
        // Rounded up so the frame lands within the axis, not a fraction short of it.
        scroll_x -= static_cast<int>(std::ceil(axis_left() - x));
    } else if (x > axis_left() + axis_width()) {
        scroll_x += static_cast<int>(std::ceil(x - axis_left() - axis_width()));
    }
    clamp();
}

void TIMELINE_LAYOUT::scroll_to_show_row(int row) {
    const int top = row * row_height;  // within the rows, unscrolled
    const int room = std::max(0, height - ruler_height);
    if (top < scroll_y) {
        // Above the view: the row's top is brought to the ruler; below it, its bottom to the
        // area's bottom.
        scroll_y = top;
    } else if (top + row_height > scroll_y + room) {
        scroll_y = top + row_height - room;
    }
    clamp();
}

TIMELINE_HIT timeline_hit(const TIMELINE_LAYOUT& layout, const FRAME_MAP& frames, int x, int y) {
    TIMELINE_HIT hit;
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return hit;
    if (y < layout.ruler_height) {
        // The corner above the labels is nothing.
        if (x < layout.label_width) return hit;
        hit.part = TIMELINE_PART::ruler;
        hit.frame = layout.axis_frame(x);
        return hit;
    }
    hit.row = layout.row_at(y);
    if (x < layout.label_width) {
        // Below the last row the label column is nothing.
        if (hit.row >= 0) hit.part = TIMELINE_PART::label;
        return hit;
    }
    hit.part = TIMELINE_PART::axis;
    hit.frame = layout.axis_frame(x);
    // The axis below the rows holds no marks to grab.
    if (hit.row < 0) return hit;

    constexpr int reach = TIMELINE_LAYOUT::kMarkReach;
    const int first = frame_within(std::ceil(layout.frame_at(x - reach)), 0, kMaxSequenceFrame);
    const double last = layout.frame_at(x + reach);
    // Starting beyond reach lets any mark in reach win; with frames ascending, the strict < keeps
    // the earlier frame on a tie.
    double nearest = reach + 1;
    // Keys are ordered by (row, frame), so the search starts at this row's first frame in reach
    // and stops at another row or past last.
    for (auto it = frames.keys.lower_bound({hit.row, first});
         it != frames.keys.end() && it->first.first == hit.row && it->first.second <= last; ++it) {
        const double distance = std::fabs(layout.x_of(it->first.second) - x);
        if (distance <= reach && distance < nearest) {
            nearest = distance;
            hit.mark = it->first.second;
        }
    }
    if (hit.mark != kNoKeyframe) hit.part = TIMELINE_PART::mark;
    return hit;
}

int drag_frame(const TIMELINE_LAYOUT& layout, int x) {
    // Bounded by kMaxSequenceFrame rather than last_frame, so a drag past the axis's end lands
    // beyond it.
    return frame_within(layout.frame_at(x), 0, kMaxSequenceFrame);
}
