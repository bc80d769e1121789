#pragma once

#include <string>
#include <vector>

#include "geometry/path.h"

// Appends the closed outlines of text to out, the first character's origin at
// (x, y) on the baseline, in the face found for the given name at size tenths
// of a point (96 pixels per inch, so 360 is 48 pixels).  Returns false (and
// appends nothing) when no font could be found at all.
bool text_outline(PATH& out, double x, double y, const std::string& text, int size,
                  const std::string& face);

// The contour form that glyph outlines are converted from, in glyph pixels
// (y grows upwards from the baseline, x to the right from the origin).
constexpr int kLineRecord = 1;       // straight lines to each point
constexpr int kQuadraticRecord = 2;  // a quadratic B-spline: off-curve points, then its end;
                                     // between two off-curve points lies an implied on-curve
                                     // point at their midpoint
constexpr int kCubicRecord = 3;      // cubic arcs as (control, control, end) triples

struct OUTLINE_RECORD {
    int type = kLineRecord;
    std::vector<PNT> points;
};

struct OUTLINE_CONTOUR {
    PNT start;
    std::vector<OUTLINE_RECORD> records;
};

// Appends the contours as closed subpaths with the glyph origin at (ox, oy) on
// the canvas: quadratic arcs become cubics, and a contour that ends more than
// 0.001 away from its start gets a closing line.
void append_outline(PATH& out, const std::vector<OUTLINE_CONTOUR>& contours, double ox, double oy);
