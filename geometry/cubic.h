#pragma once

#include "geometry/path.h"
#include "geometry/point.h"

// One cubic Bezier segment: start p[0], control points p[1] and p[2], end p[3].
struct CUBIC {
    PNT p[4];
};

// De Casteljau at one half: left covers t in 0..1/2, right t in 1/2..1.
void split_half(const CUBIC& c, CUBIC& left, CUBIC& right);
// The part of c from parameter 0 to t (t outside 0..1 extrapolates).
CUBIC bezier_left(const CUBIC& c, double t);
PNT point_at(const CUBIC& c, double t);
// Unit normal at t pointing LEFT of the direction of travel (up the canvas for
// a curve heading right).  A zero derivative borrows the direction of the
// nearest distinct control points; a curve with all points equal gives (0, 0).
PNT normal_at(const CUBIC& c, double t);
// Length to within about tol, by subdividing until polygon and chord agree.
double arc_length(const CUBIC& c, double tol);
// How far o is from lying at distance da..db (linear in t) beside s, compared
// on squared distances in the degree-6 Bernstein basis.
double offset_error(const CUBIC& s, const CUBIC& o, double da, double db);
// Appends to out a curve at distance da (at the start) to db (at the end) to
// the right of s; with first set it begins with an ART_MOVETO.  Returns the
// number of ART_CURVETO elements appended.
int offset_curve(const CUBIC& s, double da, double db, bool first, PATH& out);

// The deepest the curve routines subdivide.  A piece of a canvas-sized curve is
// then a hundredth of a pixel long, so a deeper split never moves a pixel; the
// bound also ends the recursion on curves that never meet a tolerance (cusps,
// zero legs, overflowing coordinates).
constexpr int kMaxSubdivision = 16;
