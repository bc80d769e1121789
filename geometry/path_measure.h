#pragma once

#include <vector>

#include "geometry/cubic.h"
#include "geometry/path.h"

// More ticks than this cannot be told apart along any path that fits on the
// 768 x 384 canvas; the bound keeps a huge count from building a path of
// gigabytes.  It also bounds the ticks of one piece, so that a spacing below
// the rounding step of the phase cannot loop without end.
constexpr int kMaxTicks = 10000;

// Measuring and ticking work on whole pixels: every point of the path is
// truncated towards zero before use.  Ticks are appended as open two-point
// subpaths (ART_MOVETO_OPEN at the foot, ART_LINETO at the tip).

// The length of src; a subpath started with ART_MOVETO counts its closing edge
// when another subpath start (or an ART_END before count) follows it.  NaN
// when a coordinate it reads is not finite.
double path_length(const PATH& src);
// Appends n ticks of length tick at even distances along src, the first at its
// start (and one more at its end when the end falls on the spacing).  Appends
// nothing for n <= 0, a non-finite tick or a path of zero or non-finite length;
// a count above kMaxTicks is taken as kMaxTicks.
void add_ticks(const PATH& src, PATH& out, int n, double tick);
// Ticks on the straight piece (x0, y0)-(x1, y1) at phase, phase + spacing, ...
// pointing to the right of travel; returns the phase carried to the next piece.
double line_ticks(PATH& out, int x0, int y0, int x1, int y1, double phase, double spacing,
                  double tick);
// The same along the curve q, with ticks pointing to the left of travel.
double curve_ticks(const CUBIC& q, PATH& out, double phase, double spacing, double tick);
// Splits q (the part t0..t1 of the original) into pieces each flat to within
// tol and no longer than maxlen, or split kMaxSubdivision times; appends each
// piece's length to lengths and the parameter between neighbouring pieces to
// params.  Returns the total length.
double length_samples(const CUBIC& q, std::vector<double>& params, std::vector<double>& lengths,
                      double t0, double t1, double tol, double maxlen);
