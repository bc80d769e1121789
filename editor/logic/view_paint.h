#pragma once

#include <vector>

#include "animation/sequence_document.h"
#include "base/image.h"
#include "editor/logic/onion_skin.h"
#include "editor/logic/view_zoom.h"
#include "geometry/point.h"
#include "shapes/evaluation_errors.h"

// Paints the part of the canvas a view shows, at the canvas' own resolution
// (the view magnifies or reduces it): a fresh blue-green-red picture of
// part's size, whose pixel (0, 0) is the canvas' (part.x, part.y), black,
// the background (if any) laid at the canvas' top-left corner and cut at the
// picture's edges, the ghosts (faint, traced in their tints), then every shape in list order
// blended in its colour and opacity.  A template error ends only its own
// shape's drawing (the shape draws what it had drawn); the errors are
// returned, one per template.
std::vector<EVAL_ERROR> paint_view(SEQUENCE_DOCUMENT& doc, const IMAGE* background, IMAGE& picture,
                                   CANVAS_PART part, const std::vector<GHOST>& ghosts = {});

// The handle drawn on a control point, in screen pixels: an ellipse filling the
// box left <= x < right, top <= y < bottom (outlined black, filled white) and
// a black cross through (x, y) whose lines span the box and leave out their
// end pixels: (left, y) ... (right - 1, y) and (x, top) ... (x, bottom - 1).
// Every coordinate is computed in floating point, then truncated towards zero.
struct HANDLE_MARK {
    int left, top, right, bottom;
    int x, y;
};

HANDLE_MARK handle_mark(PNT point);

// The handles of shape `selected`'s control points where the zoom shows them
// (none while no shape is selected, -1; scalar slots get none).  Handles
// keep their size on screen whatever the zoom.
std::vector<HANDLE_MARK> handle_marks(const SEQUENCE_DOCUMENT& doc, int selected,
                                      const VIEW_ZOOM& zoom = VIEW_ZOOM());
