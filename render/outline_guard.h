#pragma once

// The rasteriser's guards against libart's costly or endless uncrossing:
// which flattened outlines it refuses to draw, and why.  For the rasteriser
// and its tests alone, like render/libart_outline.h.

#include <libart_lgpl/art_vpath.h>

#include "base/message.h"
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

// The most pairs of edges of a flattened outline whose boxes overlap (edges
// that meet at a point included): uncrossing works through every such pair,
// so an outline whose edges pile up takes minutes although it has few points
// (512 copies of one triangle; 256 copies of one line took 85 seconds).  A
// line of text has a pair or two per edge.
constexpr long long kMaxOverlappingEdges = 20000;
// Outlines of fewer points cannot reach kMaxOverlappingEdges (they have no
// more edges than points).  Those estimated at this many or more have their
// edges counted before anything else is checked of them, the others last,
// which decides the refusal told of an outline that fails more than one check.
constexpr long long kOverlapsCountedFrom = 201;

// Pairs of edges of the flattened outline whose boxes, widened by `margin`
// on every side (half a stroke's width), overlap; counting stops at `cap`.
// The edges that close its subpaths, as a fill adds them, count too.
long long overlapping_edges(const ArtVpath* outline, double margin, long long cap);

// Edges lying on one another (along one line, over one stretch of it):
// libart's uncrossing loops forever on some nudges of six such edges, a line
// drawn three times over.  A line drawn twice as a fill makes four; small
// shapes standing side by side on a long edge make two.
constexpr int kMaxStackedEdges = 4;

struct EDGE_OVERLAPS {
    long long pairs = 0;   // as overlapping_edges counts them, up to its cap
    int most_stacked = 0;  // the most edges over one stretch of a line; 1 when none share one
};

// overlapping_edges, and the most edges that lie on one another among those
// pairs (within a hundredth of a pixel), found on the same sweep.
EDGE_OVERLAPS edge_overlaps(const ArtVpath* outline, double margin, long long cap);

// "the outline flattens to some N points, more than the ... a shape may have".
MESSAGE outline_points_problem(long long points);

// Why the flattened outline, drawn at `width` (0 fills it), must not be
// uncrossed: its edges overlap in kMaxOverlappingEdges pairs or more, or more
// than kMaxStackedEdges lie on one another; empty when neither.
MESSAGE overlap_problem(const ArtVpath* outline, int width);
