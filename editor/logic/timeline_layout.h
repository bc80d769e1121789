#pragma once

#include <utility>

#include "animation/frame_map.h"

// Where everything of the timeline stands, in the pixels of the area that
// shows it: a column of row labels at the left, a ruler of frame numbers along
// the top, one row per shape under it, and the frame axis from 0 to
// last_frame running right of the labels.  The axis is zoomed in time (zoom 1
// fits it into the width) and scrolled sideways; the rows scroll up and down
// under the ruler.
struct TIMELINE_LAYOUT {
    // Room at both ends of the axis, so that the marks of frame 0 and of the
    // last frame show whole.
    static constexpr int kAxisInset = 8;
    // Zoomed in further, a frame would be wider than a mark is several times
    // over: there is nothing more to tell apart.
    static constexpr double kMaxPixelsPerFrame = 48.0;
    // A press this many pixels either side of a mark's centre grabs it: the
    // mark's own half width and a pixel of slack.
    static constexpr int kMarkReach = 5;

    int width = 0;  // of the area shown
    int height = 0;
    int label_width = 0;
    int ruler_height = 0;
    int row_height = 1;
    int rows = 0;
    int last_frame = 0;
    double zoom = 1.0;
    int scroll_x = 0;  // pixels of the zoomed axis scrolled off to the left
    int scroll_y = 0;  // pixels of the rows scrolled off the top

    int axis_left() const { return label_width + kAxisInset; }
    // The width the axis has at zoom 1; never below one pixel.
    int axis_width() const;
    // The frames the axis spans: at least one, so that a sequence of one
    // frame still has an axis.
    int frame_span() const { return last_frame > 0 ? last_frame : 1; }
    double pixels_per_frame() const;
    double max_zoom() const;
    int max_scroll_x() const;
    int max_scroll_y() const;
    // Brings zoom and both scroll offsets back into their ranges (after a
    // resize, or when the rows or the last frame changed).
    void clamp();

    // The x pixel a frame's centre stands at, and the frame (exact, not
    // rounded) under an x pixel.
    double x_of(int frame) const;
    double frame_at(double x) const;
    // The frame nearest to x, kept on the axis: 0 ... last_frame.
    int axis_frame(int x) const;
    int row_top(int row) const;
    // The row under y; -1 on the ruler and below the last row.
    int row_at(int y) const;
    // The rows that show, [first, end), and the frames whose marks show,
    // [first, last] (empty when first > last).
    std::pair<int, int> visible_rows() const;
    std::pair<int, int> visible_frames() const;

    // Zooms by factor, keeping the frame under x where it is.
    void zoom_by(double factor, int x);
    // Scrolls sideways as little as shows the frame, and up or down as
    // little as shows the whole row.
    void scroll_to_show(int frame);
    void scroll_to_show_row(int row);
};

// What lies under a pixel of the timeline.
enum class TIMELINE_PART {
    nothing,  // the corner above the labels, or below the last row's label
    ruler,    // the frame numbers: frame
    label,    // a row's name and colour: row
    axis,     // a row's stretch of the axis, or the axis below the rows (row -1): frame
    mark,     // a keyframe's mark in a row: row, frame, and the keyframe in mark
};

struct TIMELINE_HIT {
    TIMELINE_PART part = TIMELINE_PART::nothing;
    int row = -1;
    int frame = 0;           // on the axis (0 ... last_frame)
    int mark = kNoKeyframe;  // the keyframe grabbed
};

// What a press at (x, y) meets.  Row r shows shape r's keyframes; of the
// marks within kMarkReach of x the nearest is grabbed, the earlier frame on
// a tie.
TIMELINE_HIT timeline_hit(const TIMELINE_LAYOUT& layout, const FRAME_MAP& frames, int x, int y);

// The frame a keyframe dragged to x lands on: the nearest, also beyond the
// axis's end (the animation grows), kept within what a sequence can hold.
int drag_frame(const TIMELINE_LAYOUT& layout, int x);
