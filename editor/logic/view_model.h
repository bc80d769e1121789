#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/sequence_document.h"
#include "base/image.h"
#include "editor/logic/view_host.h"
#include "shapes/evaluation_errors.h"

// The editing view's document and rules, without any window: what a press,
// a move, a release, a parameter bar and each command do to the document,
// and which repaints and bar changes they ask of the host.
class VIEW_MODEL {
  public:
    // (drag_anchor_x, drag_anchor_y) at this pair means no whole-shape drag.
    static constexpr int kNoAnchor = 0xFFFF;
    // A press within this distance of a control point grabs it; it is also the
    // radius of the handle drawn on the point.
    static constexpr double kGrabRadius = 8.0;
    // Parameter bars run over 0 ... kParamScale for values 0 ... 1.
    static constexpr int kParamScale = 1000;

    SEQUENCE_DOCUMENT doc;
    int saved_selected = 0;
    int drag_point = -1;
    int drag_anchor_x = kNoAnchor;
    int drag_anchor_y = kNoAnchor;
    int bars_shape = -1;
    int bar_count = 0;  // parameter bars the host shows now
    std::unique_ptr<IMAGE> background;

    // Reads the template and string files (reports go to report).
    VIEW_MODEL(VIEW_HOST& host, REPORT& report, const std::string& template_path = "template.set",
               const std::string& strings_path = "strlng.ini");

    bool playing() const { return doc.frames.playing; }
    // The selected shape, or null when none is (no shapes, or playback runs).
    FSHAPE* selected_shape();
    const FSHAPE* selected_shape() const;

    // Mouse editing, in view pixels.
    void press(int x, int y);
    void move(int x, int y);
    void release();
    bool dragging() const {
        return drag_point >= 0 || drag_anchor_x != kNoAnchor || drag_anchor_y != kNoAnchor;
    }
    // Parameter bar j was moved or released at position (0 ... kParamScale).
    void param_scroll(int j, int position);

    // Stores the selected shape into its keyframe at the current frame, when
    // it has one there.
    void commit_key();
    // Brings the parameter bars in line with the selection.
    void sync_view();

    // ID_SHAPE_NEXT: selects the next shape, wrapping around.
    void shape_next();
    // Replaces the background (null: none) and repaints.
    void set_background(std::unique_ptr<IMAGE> picture);

    // Paints the view picture of the given size: the background, then every
    // shape.  Template errors do not stop it; they are returned.
    std::vector<EVAL_ERROR> paint(IMAGE& picture, int width, int height);

  private:
    VIEW_HOST& host_;
};

// Parameter j of a shape as its bar shows it: value x 1000, truncated.
int param_bar_position(const FSHAPE& shape, int j);
