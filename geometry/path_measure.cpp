#include "geometry/path_measure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Whole-pixel coordinates are clamped to this, far outside any canvas, so that
// their differences and squares stay exact in 64-bit integers.
constexpr double kMaxCoordinate = 1e9;

// A line's end counts when the phase lies within this of it.
constexpr double kLineEndSlack = 1e-6;
// A curve piece's end counts when the phase lies within this of it.
constexpr double kCurveEndSlack = 0.01;
// Flatness of the pieces measured along a curve, and of arc_length for paths.
constexpr double kCurveTolerance = 0.1;

// Truncation towards zero to a whole pixel.  The walk only sees finite values.
double truncated(double v) {
    return std::clamp(std::trunc(v), -kMaxCoordinate, kMaxCoordinate);
}
int pixel(double v) {
    return static_cast<int>(truncated(v));
}

double pixel_distance(int x0, int y0, int x1, int y1) {
    std::int64_t dx = std::int64_t{x1} - x0;
    std::int64_t dy = std::int64_t{y1} - y0;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

bool finite(PNT a) {
    return std::isfinite(a.x) && std::isfinite(a.y);
}

bool finite(const CUBIC& c) {
    return finite(c.p[0]) && finite(c.p[1]) && finite(c.p[2]) && finite(c.p[3]);
}

// Whether the coordinates the walk reads are all finite.
bool walk_is_finite(const PATH& src) {
    for (int i = 0; i < src.count; ++i) {
        const ArtBpath& e = src.items[i];
        switch (e.code) {
            case ART_CURVETO:
                if (!finite(PNT{e.x2, e.y2}) || !finite(PNT{e.x3, e.y3})) return false;
                [[fallthrough]];
            case ART_MOVETO:
            case ART_MOVETO_OPEN:
            case ART_LINETO:
                if (!finite(PNT{e.x1, e.y1})) return false;
                break;
            default:
                break;
        }
    }
    return true;
}

bool can_tick(double phase, double spacing, double tick) {
    return spacing > 0 && std::isfinite(spacing) && std::isfinite(phase) && std::isfinite(tick);
}

void append_tick(PATH& out, PNT foot, PNT tip) {
    if (!finite(foot) || !finite(tip)) return;
    out.append(ART_MOVETO_OPEN, foot, foot, foot);
    out.append(ART_LINETO, tip, tip, tip);
}

// The walk shared by measuring and ticking: the pieces of src in whole pixels,
// with the closing edge of an ART_MOVETO subpath when another subpath starts.
template <class Visitor>
void walk(const PATH& src, Visitor& visit) {
    PNT start;
    PNT cur;
    bool closed = false;
    auto line = [&](PNT a, PNT b) { visit.line(pixel(a.x), pixel(a.y), pixel(b.x), pixel(b.y)); };
    auto whole = [](double x, double y) { return PNT{truncated(x), truncated(y)}; };
    for (int i = 0; i < src.count; ++i) {
        const ArtBpath& e = src.items[i];
        switch (e.code) {
            case ART_MOVETO:
            case ART_MOVETO_OPEN:
                if (closed) line(cur, start);
                start = cur = PNT{e.x1, e.y1};
                closed = e.code == ART_MOVETO;
                break;
            case ART_LINETO:
                line(cur, PNT{e.x1, e.y1});
                cur = PNT{e.x1, e.y1};
                break;
            case ART_CURVETO:
                visit.curve(CUBIC{{whole(cur.x, cur.y), whole(e.x1, e.y1), whole(e.x2, e.y2),
                                   whole(e.x3, e.y3)}});
                cur = PNT{e.x3, e.y3};
                break;
            case ART_END:
                if (closed) line(cur, start);
                break;
            default:
                break;
        }
    }
}

struct MEASURER {
    double length = 0;
    void line(int x0, int y0, int x1, int y1) { length += pixel_distance(x0, y0, x1, y1); }
    void curve(const CUBIC& q) { length += arc_length(q, kCurveTolerance); }
};

struct TICKER {
    PATH& out;
    double spacing;
    double tick;
    double phase = 0;
    void line(int x0, int y0, int x1, int y1) {
        phase = line_ticks(out, x0, y0, x1, y1, phase, spacing, tick);
    }
    void curve(const CUBIC& q) { phase = curve_ticks(q, out, phase, spacing, tick); }
};

double length_samples_at(const CUBIC& q, std::vector<double>& params, std::vector<double>& lengths,
                         double t0, double t1, double tol, double maxlen, int depth) {
    double poly = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y) +
                  std::hypot(q.p[2].x - q.p[1].x, q.p[2].y - q.p[1].y) +
                  std::hypot(q.p[3].x - q.p[2].x, q.p[3].y - q.p[2].y);
    double chord = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    double a = (poly + chord) / 2;
    // Written so that NaN ends the recursion instead of splitting to the bound.
    if ((!(poly - chord > tol) && !(a > maxlen)) || depth >= kMaxSubdivision) {
        lengths.push_back(a);
        return a;
    }
    CUBIC left, right;
    split_half(q, left, right);
    double mid = (t0 + t1) / 2;
    double la = length_samples_at(left, params, lengths, t0, mid, tol / 2, maxlen, depth + 1);
    params.push_back(mid);
    double lb = length_samples_at(right, params, lengths, mid, t1, tol / 2, maxlen, depth + 1);
    return la + lb;
}

}  // namespace

double path_length(const PATH& src) {
    if (!walk_is_finite(src)) return std::nan("");
    MEASURER m;
    walk(src, m);
    return m.length;
}

void add_ticks(const PATH& src, PATH& out, int n, double tick) {
    if (n <= 0 || !std::isfinite(tick)) return;
    double length = path_length(src);
    if (!(length > 0) || !std::isfinite(length)) return;
    TICKER ticker{out, length / std::min(n, kMaxTicks), tick};
    walk(src, ticker);
}

double line_ticks(PATH& out, int x0, int y0, int x1, int y1, double phase, double spacing,
                  double tick) {
    double len = pixel_distance(x0, y0, x1, y1);
    // A piece without length has no direction to tick along.
    if (len == 0) return phase;
    if (!can_tick(phase, spacing, tick)) return phase - len;
    PNT a{double(x0), double(y0)};
    PNT u = PNT{double(x1) - x0, double(y1) - y0} / len;
    PNT right{-u.y, u.x};
    for (int k = 0; phase < len + kLineEndSlack && k <= kMaxTicks; ++k) {
        PNT foot = a + u * phase;
        append_tick(out, foot, foot + right * tick);
        phase += spacing;
    }
    return phase - len;
}

double curve_ticks(const CUBIC& q, PATH& out, double phase, double spacing, double tick) {
    if (!finite(q)) return phase;
    if (!can_tick(phase, spacing, tick)) return phase - arc_length(q, kCurveTolerance);
    std::vector<double> params{0};
    std::vector<double> lengths;
    double total = length_samples(q, params, lengths, 0, 1, kCurveTolerance, spacing / 2);
    params.push_back(1);
    // A curve that stays on one point is skipped like a line without length.
    if (!(total > 0)) return phase;
    double pos = 0;
    int budget = kMaxTicks + 1;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        double len = lengths[i];
        while (phase < pos + len + kCurveEndSlack && budget-- > 0) {
            double t = params[i];
            if (len > 0) t += (params[i + 1] - params[i]) * (phase - pos) / len;
            PNT foot = point_at(q, t);
            append_tick(out, foot, foot + normal_at(q, t) * tick);
            phase += spacing;
        }
        pos += len;
    }
    return phase - pos;
}

double length_samples(const CUBIC& q, std::vector<double>& params, std::vector<double>& lengths,
                      double t0, double t1, double tol, double maxlen) {
    return length_samples_at(q, params, lengths, t0, t1, tol, maxlen, 0);
}
