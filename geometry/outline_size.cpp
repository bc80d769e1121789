#include "geometry/outline_size.h"

#include <libart_lgpl/art_misc.h>
#include <libart_lgpl/art_vpath_bpath.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Coordinates beyond this are not flattened (the rasteriser draws nothing
// beyond a million pixels either).
constexpr double kLargestFlattened = 1e6;

// Pieces a uniform split of the cubic needs to stay within flatness of it:
// sqrt(3/4 * M / flatness), M the larger second difference of its points.
double curve_pieces(PNT p0, PNT p1, PNT p2, PNT p3, double flatness) {
    const PNT a = p0 - p1 * 2 + p2;
    const PNT b = p1 - p2 * 2 + p3;
    const double m = std::max(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
    return std::ceil(std::sqrt(0.75 * m / flatness));
}

}  // namespace

long long flattened_points(const PATH& path, double flatness) {
    double points = 0;
    PNT at(0, 0);
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path[i];
        const PNT end(e.x3, e.y3);
        if (e.code == ART_CURVETO) {
            // Adaptive splitting makes up to about three times a uniform split.
            const double pieces = curve_pieces(at, PNT(e.x1, e.y1), PNT(e.x2, e.y2), end, flatness);
            points += 3 * std::max(pieces, 1.0);
        } else {
            points += 1;
        }
        at = end;
    }
    // Coordinates that are not finite flatten to nothing the rasteriser draws.
    if (!(points < 1e18)) return 0;
    return static_cast<long long>(points);
}

long long overlapping_edges(const ArtVpath* outline, double margin, long long cap) {
    struct BOX {
        double x0, x1, y0, y1;
    };
    std::vector<BOX> edges;
    auto add = [&](const ArtVpath& a, const ArtVpath& b) {
        if (a.x == b.x && a.y == b.y) return;
        edges.push_back({std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin,
                         std::min(a.y, b.y) - margin, std::max(a.y, b.y) + margin});
    };
    // Each line, and the edge back to its start that closes a subpath when
    // the outline is filled.
    int start = 0;
    for (int i = 1; outline[i - 1].code != ART_END; ++i) {
        if (outline[i].code == ART_LINETO) {
            add(outline[i - 1], outline[i]);
            continue;
        }
        add(outline[i - 1], outline[start]);
        start = i;
    }
    if (edges.empty()) return 0;
    // The sweep runs along the outline's longer side: a line of text is wide
    // and low, and across it the edges of one or two letters are active at a
    // time rather than all of them.  The pairs counted are the same.
    double x0 = edges[0].x0, x1 = edges[0].x1, y0 = edges[0].y0, y1 = edges[0].y1;
    for (const BOX& e : edges) {
        x0 = std::min(x0, e.x0);
        x1 = std::max(x1, e.x1);
        y0 = std::min(y0, e.y0);
        y1 = std::max(y1, e.y1);
    }
    if (x1 - x0 > y1 - y0) {
        for (BOX& e : edges) e = {e.y0, e.y1, e.x0, e.x1};
    }
    std::sort(edges.begin(), edges.end(), [](const BOX& a, const BOX& b) { return a.y0 < b.y0; });
    // `active` holds the edges that reach the sweep's current line.
    std::vector<const BOX*> active;
    long long pairs = 0;
    for (const BOX& e : edges) {
        std::erase_if(active, [&](const BOX* a) { return a->y1 < e.y0; });
        for (const BOX* a : active)
            if (a->x0 <= e.x1 && e.x0 <= a->x1 && ++pairs >= cap) return pairs;
        active.push_back(&e);
    }
    return pairs;
}

long long overlapping_edges(const PATH& path, double flatness, double margin, long long cap) {
    // Flattening loops for ages on huge or undefined coordinates and needs a
    // start: such paths are not drawn at all, so they have no edges here.
    if (!path.items || path.count == 0) return 0;
    if (path[0].code != ART_MOVETO && path[0].code != ART_MOVETO_OPEN) return 0;
    // Only a curve's control points are read besides every end point.
    auto large = [](double c) { return !(std::fabs(c) <= kLargestFlattened); };
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path[i];
        if (large(e.x3) || large(e.y3)) return 0;
        if (e.code == ART_CURVETO && (large(e.x1) || large(e.y1) || large(e.x2) || large(e.y2)))
            return 0;
    }
    struct VPATH_FREE {
        void operator()(ArtVpath* v) const { art_free(v); }
    };
    std::unique_ptr<ArtVpath, VPATH_FREE> flat(art_bez_path_to_vec(path.items, flatness));
    return flat ? overlapping_edges(flat.get(), margin, cap) : 0;
}
