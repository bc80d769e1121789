#pragma once

#include "geometry/path.h"

// How far curves may stray from the straight pieces that replace them when a
// path is flattened for drawing, in pixels.
constexpr double kOutlineFlatness = 0.5;

// The most points a path's flattened outline may have to be drawn.  Uncrossing
// an outline costs far more than its size once its edges overlap: a triangle
// drawn 4,096 times over (20,480 points) took minutes for one mask.  The
// shapes of a briefing flatten to a few hundred points, a line of text to a
// few thousand.
constexpr long long kMaxOutlinePoints = 8192;

// The points of the path's flattened outline, estimated without flattening
// it: one for each move and line, and for each curve three times the pieces
// that a uniform split within `flatness` needs.  That is at or above what
// libart's flattening makes for nearly every curve, and never far below; the
// rasteriser counts the real outline before uncrossing it.
long long flattened_points(const PATH& path, double flatness);
