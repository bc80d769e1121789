// Path-building words: MOVETO MOVETOOPEN LINETO BEZIERTO BEZIERX, the target
// words ( and ), and the winding-rule words.

#include <cmath>
#include <memory>

#include "language/machine.h"
#include "language/words.h"

namespace FORTH {

namespace {

// A curve point and its tick: BEZIERX draws 32 steps along the curve.
constexpr int kCrenelSteps = 32;
// How far each crenel stands off the curve, in pixels.
constexpr double kCrenelHeight = 20;
// libart's ArtWindRule values (its header that names them is for SVPs).
constexpr int kWindNonZero = 0;
constexpr int kWindOddEven = 2;

// Appends one element at the point on top of the stack, then pops it.
void segment_to(FMACHINE& m, ArtPathcode code) {
    const PNT p = m.point_at(0);
    m.target().append(code, p, p, p);
    m.drop(1);
}

}  // namespace

void word_moveto(FMACHINE& m, int) {
    segment_to(m, ART_MOVETO);
}

void word_moveto_open(FMACHINE& m, int) {
    segment_to(m, ART_MOVETO_OPEN);
}

void word_lineto(FMACHINE& m, int) {
    segment_to(m, ART_LINETO);
}

void word_bezierto(FMACHINE& m, int) {
    m.require(3);
    const PNT p1 = m.point_at(2);
    const PNT p2 = m.point_at(1);
    const PNT p3 = m.point_at(0);
    m.target().append(ART_CURVETO, p1, p2, p3);
    m.drop(3);
}

void word_bezierx(FMACHINE& m, int) {
    m.require(4);
    const PNT p0 = m.point_at(3);
    const PNT p1 = m.point_at(2);
    const PNT p2 = m.point_at(1);
    const PNT p3 = m.point_at(0);
    PATH& out = m.target();
    out.append(ART_MOVETO, p0, p0, p0);
    // The curve in power form: p0 + s c1 + s^2 c2 + s^3 c3.
    const PNT c1 = (p1 - p0) * 3;
    const PNT c2 = (p0 - p1 * 2 + p2) * 3;
    const PNT c3 = p0 * -1 + p1 * 3 - p2 * 3 + p3;
    for (int i = 0; i < kCrenelSteps; ++i) {
        const double s = static_cast<double>(i) / kCrenelSteps;
        const PNT r = p0 + c1 * s + c2 * (s * s) + c3 * (s * s * s);
        const PNT d = c1 + c2 * (2 * s) + c3 * (3 * s * s);
        const double len = std::sqrt(dot(d, d));
        // Where the curve stands still there is no direction to stand the tick
        // on: the step is drawn without its tick rather than at NaN.
        const PNT e = len > 0 && std::isfinite(len) ? r + rot90(d, 1) * kCrenelHeight / len : r;
        if (i % 2 == 0) {
            out.line_to(e);
            out.line_to(r);
        } else {
            out.line_to(r);
            out.line_to(e);
        }
    }
    m.drop(4);
}

void word_open_target(FMACHINE& m, int) {
    // Targets below kTargetMeasuredFrom are not measured as they grow; many
    // of them, nested or closed into values, are measured here and at ")".
    m.charge_paths(0);
    auto path = std::make_unique<PATH>(2);
    path->reset();
    m.targets.push_back(path.get());
    m.owned_targets.push_back(std::move(path));
}

void word_close_target(FMACHINE& m, int) {
    // Only a target that "(" opened may be closed: the caller's path is never
    // released here.
    if (m.owned_targets.empty() || m.targets.empty() ||
        m.targets.back() != m.owned_targets.back().get()) {
        m.raise(kStackUnderflow, MESSAGE_KIND::close_without_open);
    }
    PATH result = std::move(*m.owned_targets.back());
    result.reserve(result.count + 1);  // a value's path has room for its terminator
    m.targets.pop_back();
    m.owned_targets.pop_back();
    m.push_path(std::move(result));
    m.charge_paths(0);
}

void word_wind_oddeven(FMACHINE& m, int) {
    m.target().wind = kWindOddEven;
}

void word_wind_nonzero(FMACHINE& m, int) {
    m.target().wind = kWindNonZero;
}

}  // namespace FORTH
