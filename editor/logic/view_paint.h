#pragma once

#include <vector>

#include "animation/sequence_document.h"
#include "base/image.h"
#include "geometry/point.h"
#include "shapes/evaluation_errors.h"

// Paints the view picture: a fresh blue-green-red picture of width x height,
// black, the background (if any) laid at its top-left corner and cut at the
// picture's edges, then every shape in list order blended in its colour and
// opacity.  A template error ends only its own shape's drawing (the shape
// draws what it had drawn); the errors are returned, one per template.
std::vector<EVAL_ERROR> paint_view(SEQUENCE_DOCUMENT& doc, const IMAGE* background, IMAGE& picture,
                                   int width, int height);

// The handle drawn on a control point, in view pixels: an ellipse filling the
// box left <= x < right, top <= y < bottom (outlined black, filled white) and
// a black cross through (x, y) whose lines span the box and leave out their
// end pixels: (left, y) ... (right - 1, y) and (x, top) ... (x, bottom - 1).
// Every coordinate is computed in floating point, then truncated towards zero.
struct HANDLE_MARK {
    int left, top, right, bottom;
    int x, y;
};

HANDLE_MARK handle_mark(PNT point);

// The handles of shape `selected`'s control points (none while no shape is
// selected, -1; scalar slots get none).
std::vector<HANDLE_MARK> handle_marks(const SEQUENCE_DOCUMENT& doc, int selected);
