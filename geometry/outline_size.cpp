#include "geometry/outline_size.h"

#include <cmath>

namespace {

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
