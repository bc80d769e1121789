#include "geometry/cubic.h"

#include <cmath>

namespace {

PNT lerp(PNT a, PNT b, double t) {
    return a * (1 - t) + b * t;
}

// A leg counts as having a direction when its squared length is not zero
// (legs so short that the square underflows have none either).
bool distinct(PNT a, PNT b) {
    PNT d = b - a;
    return dot(d, d) > 0;
}

// The error test of an offset compares squares of distances computed from the
// coordinates; for a tolerance below this fraction of them it measures rounding.
constexpr double kRoundingLimit = 1e-12;

double magnitude(const CUBIC& c) {
    double m = 0;
    for (const PNT& p : c.p) m = std::fmax(m, std::fmax(std::fabs(p.x), std::fabs(p.y)));
    return m;
}

bool finite(PNT a) {
    return std::isfinite(a.x) && std::isfinite(a.y);
}

bool finite(const CUBIC& c) {
    for (const PNT& p : c.p)
        if (!finite(p)) return false;
    return true;
}

// The unit vector along d, or (0, 0) when d has no direction.
PNT unit(PNT d) {
    double len = std::hypot(d.x, d.y);
    if (!(len > 0) || !std::isfinite(len)) return {0, 0};
    return d / len;
}

// The offset of the start of s: the normal of the first leg, or of the line to
// the next distinct control point when that leg has no length.
PNT start_normal(const CUBIC& s, double dist) {
    for (int i = 1; i < 4; ++i)
        if (distinct(s.p[0], s.p[i])) return segment_normal(s.p[0], s.p[i], dist);
    return {0, 0};
}

PNT end_normal(const CUBIC& s, double dist) {
    for (int i = 2; i >= 0; --i)
        if (distinct(s.p[i], s.p[3])) return segment_normal(s.p[i], s.p[3], dist);
    return {0, 0};
}

// The miter at q between p->q and q->r; a leg without length continues the
// other one straight, so the miter is that leg's normal.
PNT leg_miter(PNT p, PNT q, PNT r, double dist) {
    bool has_in = distinct(p, q);
    bool has_out = distinct(q, r);
    if (!has_in && !has_out) return {0, 0};
    if (!has_in) p = q - (r - q);
    if (!has_out) r = q + (q - p);
    return miter_point(p, q, r, dist);
}

struct POLY_CHORD {
    double poly;
    double chord;
};

POLY_CHORD poly_chord(const CUBIC& c) {
    auto len = [](PNT a, PNT b) { return std::hypot(b.x - a.x, b.y - a.y); };
    return {len(c.p[0], c.p[1]) + len(c.p[1], c.p[2]) + len(c.p[2], c.p[3]), len(c.p[0], c.p[3])};
}

double arc_length_at(const CUBIC& c, double tol, int depth) {
    POLY_CHORD pc = poly_chord(c);
    // "Not greater" rather than "at most": a NaN difference ends the recursion.
    if (!(pc.poly - pc.chord > tol) || depth >= kMaxSubdivision) return (pc.poly + pc.chord) / 2;
    CUBIC left, right;
    split_half(c, left, right);
    return arc_length_at(left, tol / 2, depth + 1) + arc_length_at(right, tol / 2, depth + 1);
}

CUBIC offset_candidate(const CUBIC& s, double da, double db) {
    const PNT* p = s.p;
    // A middle leg without length borrows the far end for both miters.
    PNT after1 = distinct(p[1], p[2]) ? p[2] : p[3];
    PNT before2 = distinct(p[1], p[2]) ? p[1] : p[0];
    CUBIC o;
    o.p[0] = p[0] + start_normal(s, da);
    o.p[1] = p[1] + (leg_miter(p[0], p[1], after1, da) * 2 + leg_miter(p[0], p[1], after1, db)) / 3;
    o.p[2] =
        p[2] + (leg_miter(before2, p[2], p[3], da) + leg_miter(before2, p[2], p[3], db) * 2) / 3;
    o.p[3] = p[3] + end_normal(s, db);
    return o;
}

int offset_curve_at(const CUBIC& s, double da, double db, bool first, PATH& out, int depth) {
    CUBIC o = offset_candidate(s, da, db);
    // Coordinates so large that the offset overflows stay so when split.
    if (!finite(o)) return 0;
    double tol = 0.05 * (da + db);
    double err = offset_error(s, o, da, db);
    // Splitting cannot help (so the candidate is taken as it stands) when the
    // piece is one point with no side to offset to (its offset is the piece
    // itself, which keeps a subpath through it whole), when the error is not
    // finite, or when the tolerance is below the rounding of the coordinates.
    bool point =
        !distinct(s.p[0], s.p[1]) && !distinct(s.p[0], s.p[2]) && !distinct(s.p[0], s.p[3]);
    bool below_rounding = tol != 0 && std::fabs(tol) < magnitude(s) * kRoundingLimit;
    if (err <= tol * tol || depth >= kMaxSubdivision || point || below_rounding ||
        !std::isfinite(err)) {
        if (first) out.append(ART_MOVETO, o.p[0], o.p[0], o.p[0]);
        out.append(ART_CURVETO, o.p[1], o.p[2], o.p[3]);
        return 1;
    }
    CUBIC left, right;
    split_half(s, left, right);
    double m = (da + db) / 2;
    int n = offset_curve_at(left, da, m, first, out, depth + 1);
    return n + offset_curve_at(right, m, db, false, out, depth + 1);
}

}  // namespace

void split_half(const CUBIC& c, CUBIC& left, CUBIC& right) {
    PNT r1[3] = {(c.p[0] + c.p[1]) / 2, (c.p[1] + c.p[2]) / 2, (c.p[2] + c.p[3]) / 2};
    PNT r2[2] = {(r1[0] + r1[1]) / 2, (r1[1] + r1[2]) / 2};
    PNT r3 = (r2[0] + r2[1]) / 2;
    left = CUBIC{{c.p[0], r1[0], r2[0], r3}};
    right = CUBIC{{r3, r2[1], r1[2], c.p[3]}};
}

CUBIC bezier_left(const CUBIC& c, double t) {
    PNT r1[3] = {lerp(c.p[0], c.p[1], t), lerp(c.p[1], c.p[2], t), lerp(c.p[2], c.p[3], t)};
    PNT r2[2] = {lerp(r1[0], r1[1], t), lerp(r1[1], r1[2], t)};
    return CUBIC{{c.p[0], r1[0], r2[0], lerp(r2[0], r2[1], t)}};
}

PNT point_at(const CUBIC& c, double t) {
    const PNT* p = c.p;
    return p[0] + (p[1] - p[0]) * (3 * t) + (p[0] - p[1] * 2 + p[2]) * (3 * t * t) +
           (p[3] - p[0] + (p[1] - p[2]) * 3) * (t * t * t);
}

PNT normal_at(const CUBIC& c, double t) {
    const PNT* p = c.p;
    PNT d = (p[1] - p[0]) * 3 + (p[0] - p[1] * 2 + p[2]) * (6 * t) +
            (p[3] - p[0] + (p[1] - p[2]) * 3) * (3 * t * t);
    PNT u = unit(d);
    if (u == PNT{0, 0}) {
        // No derivative here (a zero leg at an end, or a cusp): take the
        // direction towards the next distinct control point from the nearer end.
        static constexpr int kFromStart[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        static constexpr int kFromEnd[6][2] = {{2, 3}, {1, 3}, {0, 3}, {1, 2}, {0, 2}, {0, 1}};
        const auto& order = t < 0.5 ? kFromStart : kFromEnd;
        for (const auto& leg : order) {
            u = unit(p[leg[1]] - p[leg[0]]);
            if (!(u == PNT{0, 0})) break;
        }
    }
    return rot90(u, 1);
}

double arc_length(const CUBIC& c, double tol) {
    return arc_length_at(c, tol, 0);
}

double offset_error(const CUBIC& s, const CUBIC& o, double da, double db) {
    PNT d[4];
    for (int i = 0; i < 4; ++i) d[i] = s.p[i] - o.p[i];
    double q[7] = {dot(d[0], d[0]),
                   dot(d[0], d[1]),
                   0.4 * dot(d[0], d[2]) + 0.6 * dot(d[1], d[1]),
                   0.1 * dot(d[0], d[3]) + 0.9 * dot(d[1], d[2]),
                   0.4 * dot(d[1], d[3]) + 0.6 * dot(d[2], d[2]),
                   dot(d[2], d[3]),
                   dot(d[3], d[3])};
    double a = da;
    double e = db - da;
    double r[7] = {a * a,
                   a * a + a * e / 3,
                   a * a + 2 * a * e / 3 + e * e / 15,
                   a * a + a * e + e * e / 5,
                   a * a + 4 * a * e / 3 + 2 * e * e / 5,
                   a * a + 5 * a * e / 3 + 2 * e * e / 3,
                   db * db};
    double worst = 0;
    for (int k = 0; k < 7; ++k) {
        double diff = std::fabs(q[k] - r[k]);
        if (!(diff <= worst)) worst = diff;  // a NaN difference makes the error NaN
    }
    return worst;
}

int offset_curve(const CUBIC& s, double da, double db, bool first, PATH& out) {
    // Nothing sensible lies beside a curve with undefined points or distances.
    if (!finite(s) || !std::isfinite(da) || !std::isfinite(db)) return 0;
    return offset_curve_at(s, da, db, first, out, 0);
}
