#pragma once

#include "geometry/path.h"
#include "geometry/point.h"

// The bounding box that fit_to_segment measures: the three pairs of every
// ART_CURVETO and the first pair (x1, y1) of every other element.  A path with
// no elements keeps the starting values, so its width is negative.
struct PATH_BOX {
    double x_min = 1e10;
    double y_min = 1e10;
    double x_max = -1e10;
    double y_max = -1e10;

    double width() const { return x_max - x_min; }
};

PATH_BOX path_box(const PATH& src);

// Every element of src, in order, after dst's existing elements; dst's wind
// is unchanged.  src may be dst itself.
void append_path(PATH& dst, const PATH& src);

// src moved, turned and scaled uniformly so that the left edge of its box
// lands on q, the right edge on r and the box's horizontal centre line on the
// line q-r; y below the centre line goes to the right of q->r.  As libart
// transforms a Bezier path: ART_CURVETO elements keep all three pairs, every
// other element keeps its point in (x3, y3) only, the other pairs 0.  The
// result has wind 2 (odd-even).  The box must have a finite, positive width
// (callers check path_box first); otherwise the coordinates are not finite.
PATH fit_to_segment(const PATH& src, PNT q, PNT r);
