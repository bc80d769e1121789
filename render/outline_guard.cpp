#include "render/outline_guard.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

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

namespace {

// Two edges lie on one another when each end of either is within this of
// the other's line and they share more than this of their length: the
// rasteriser's nudges (a thousandth of a pixel) keep them that close.
constexpr double kStackTolerance = 0.01;

struct EDGE {
    double ax, ay, bx, by;
};

// Whether both ends of f lie within kStackTolerance of e's line.
bool ends_on_line(const EDGE& e, const EDGE& f) {
    const double dx = e.bx - e.ax, dy = e.by - e.ay;
    const double reach = kStackTolerance * std::sqrt(dx * dx + dy * dy);
    return std::fabs((f.ax - e.ax) * dy - (f.ay - e.ay) * dx) <= reach &&
           std::fabs((f.bx - e.ax) * dy - (f.by - e.ay) * dx) <= reach;
}

bool collinear(const EDGE& e, const EDGE& f) {
    return ends_on_line(e, f) && ends_on_line(f, e);
}

// The stretch of e that f, lying along it, covers: from and to, as lengths
// along e from its start.
std::pair<double, double> covered(const EDGE& e, const EDGE& f) {
    const double dx = e.bx - e.ax, dy = e.by - e.ay, len = std::hypot(dx, dy);
    auto along = [&](double x, double y) { return ((x - e.ax) * dx + (y - e.ay) * dy) / len; };
    const double f0 = along(f.ax, f.ay), f1 = along(f.bx, f.by);
    return {std::max(0.0, std::min(f0, f1)), std::min(len, std::max(f0, f1))};
}

// The most edges that lie on one another over any stretch of edge e, given
// the pairs (e, f) of edges f collinear with it.  Stretches that only touch
// do not count.
int deepest_stack(const std::vector<EDGE>& edges, int e,
                  std::span<const std::pair<int, int>> along) {
    std::vector<std::pair<double, int>> ends;
    for (const auto& [edge, f] : along) {
        auto [from, to] = covered(edges[e], edges[f]);
        if (to - from <= kStackTolerance) continue;
        ends.push_back({to - kStackTolerance / 2, -1});
        ends.push_back({from + kStackTolerance / 2, +1});
    }
    std::sort(ends.begin(), ends.end());
    int depth = 0, deepest = 0;
    for (const auto& [at, step] : ends) deepest = std::max(deepest, depth += step);
    return 1 + deepest;
}

}  // namespace

EDGE_OVERLAPS edge_overlaps(const ArtVpath* outline, double margin, long long cap) {
    struct BOX {
        double x0, x1, y0, y1;
        int edge;
    };
    std::vector<EDGE> edges;
    std::vector<BOX> boxes;
    auto add = [&](const ArtVpath& a, const ArtVpath& b) {
        if (a.x == b.x && a.y == b.y) return;
        boxes.push_back({std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin,
                         std::min(a.y, b.y) - margin, std::max(a.y, b.y) + margin,
                         static_cast<int>(edges.size())});
        edges.push_back({a.x, a.y, b.x, b.y});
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
    EDGE_OVERLAPS found;
    if (edges.empty()) return found;
    // The sweep runs along the outline's longer side: a line of text is wide
    // and low, and across it the edges of one or two letters are active at a
    // time rather than all of them.  The pairs counted are the same.
    double x0 = boxes[0].x0, x1 = boxes[0].x1, y0 = boxes[0].y0, y1 = boxes[0].y1;
    for (const BOX& e : boxes) {
        x0 = std::min(x0, e.x0);
        x1 = std::max(x1, e.x1);
        y0 = std::min(y0, e.y0);
        y1 = std::max(y1, e.y1);
    }
    if (x1 - x0 > y1 - y0) {
        for (BOX& e : boxes) e = {e.y0, e.y1, e.x0, e.x1, e.edge};
    }
    std::sort(boxes.begin(), boxes.end(), [](const BOX& a, const BOX& b) { return a.y0 < b.y0; });
    // `active` holds the edges that reach the sweep's current line; `along`
    // the pairs of collinear edges whose boxes meet, each both ways round.
    std::vector<const BOX*> active;
    std::vector<std::pair<int, int>> along;
    for (const BOX& e : boxes) {
        std::erase_if(active, [&](const BOX* a) { return a->y1 < e.y0; });
        for (const BOX* a : active) {
            if (a->x0 > e.x1 || e.x0 > a->x1) continue;
            if (collinear(edges[a->edge], edges[e.edge])) {
                along.push_back({a->edge, e.edge});
                along.push_back({e.edge, a->edge});
            }
            if (++found.pairs >= cap) break;
        }
        if (found.pairs >= cap) break;
        active.push_back(&e);
    }
    found.most_stacked = 1;
    std::sort(along.begin(), along.end());
    for (size_t i = 0; i < along.size();) {
        size_t j = i;
        while (j < along.size() && along[j].first == along[i].first) ++j;
        const std::span<const std::pair<int, int>> of_edge(along.data() + i, j - i);
        found.most_stacked =
            std::max(found.most_stacked, deepest_stack(edges, along[i].first, of_edge));
        i = j;
    }
    return found;
}

long long overlapping_edges(const ArtVpath* outline, double margin, long long cap) {
    return edge_overlaps(outline, margin, cap).pairs;
}

MESSAGE outline_points_problem(long long points) {
    return MESSAGE(MESSAGE_KIND::outline_too_many_points, {points, kMaxOutlinePoints});
}

MESSAGE overlap_problem(const ArtVpath* outline, int width) {
    const EDGE_OVERLAPS o = edge_overlaps(outline, width / 2.0, kMaxOverlappingEdges);
    if (o.pairs >= kMaxOverlappingEdges)
        return MESSAGE(MESSAGE_KIND::outline_edges_overlap, {kMaxOverlappingEdges});
    if (o.most_stacked > kMaxStackedEdges)
        return MESSAGE(MESSAGE_KIND::outline_stacked_edges, {o.most_stacked, kMaxStackedEdges});
    return {};
}
