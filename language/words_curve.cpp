// Words on curves, ticks, text and path values: BZHABA ZHABA TICKSCNUM
// POLYDRAW BEZLEFT POLYTRANS.

#include <cmath>
#include <string>

#include "geometry/cubic.h"
#include "geometry/path_measure.h"
#include "geometry/path_transform.h"
#include "geometry/text_outline.h"
#include "language/machine.h"
#include "language/words.h"

namespace FORTH {

namespace {

// A path of more elements than this is no drawing on a 768 x 384 canvas;
// POLYDRAW refuses to grow one further, because drawing a path value into a
// target and taking the target back as a value doubles it each time, and a
// few dozen such steps would exhaust memory.
constexpr int kMaxPathElements = 1 << 20;

// The sample text of ZHABA: 36 points of Arial.
constexpr const char* kSampleText = "A quick brown fox jumps over the lazy dog";
constexpr int kSampleSize = 360;  // tenths of a point
constexpr const char* kSampleFace = "Arial";

}  // namespace

// ( p0 p1 p2 p3 n0 n1 -- )
void word_bzhaba(FMACHINE& m, int) {
    m.require(6);
    const CUBIC curve{{m.point_at(5), m.point_at(4), m.point_at(3), m.point_at(2)}};
    const double da = m.number_at(1);
    const double db = m.number_at(0);
    // No move-to: the offset curve continues the target's current subpath.
    offset_curve(curve, da, db, false, m.target());
    m.drop(6);
}

// ( p -- )
void word_zhaba(FMACHINE& m, int) {
    const PNT p = m.point_at(0);
    // Without any font the sample draws nothing; the rest of the template
    // still draws, and the caller hears of it.
    if (!text_outline(m.target(), p.x, p.y, kSampleText, kSampleSize, kSampleFace) && m.notices)
        m.notices->push_back(MESSAGE(MESSAGE_KIND::font_not_found, {kSampleFace}));
    m.drop(1);
}

// ( q n1 n2 -- )
void word_tickscnum(FMACHINE& m, int) {
    m.require(3);
    const PATH& q = m.path_at(2);
    const double count = std::trunc(m.number_at(1));
    const double tick = m.number_at(0);
    PATH& out = m.target();
    // The spacing is the length divided by the count: a count below one, or a
    // path without length, leaves no spacing to step by.
    // kMaxTicks is the most the tick walk draws; refusing more keeps a count
    // from being quietly lowered.
    if (!(count >= 1 && count <= kMaxTicks)) {
        m.raise(kNumberOutOfRange, MESSAGE(MESSAGE_KIND::tick_count_out_of_range, {kMaxTicks}));
    }
    const double length = path_length(q);
    if (!(length > 0 && std::isfinite(length))) {
        m.raise(kPathWithoutExtent, MESSAGE_KIND::ticks_without_length);
    }
    add_ticks(q, out, static_cast<int>(count), tick);
    m.drop(3);
}

// ( q -- )
void word_polydraw(FMACHINE& m, int) {
    const PATH& q = m.path_at(0);
    PATH& target = m.target();
    if (q.count > kMaxPathElements - target.count) {
        m.raise(kPathTooLong, MESSAGE(MESSAGE_KIND::polydraw_too_long, {kMaxPathElements}));
    }
    m.charge_paths(q.count);
    append_path(target, q);
    m.drop(1);
}

// ( p0 p1 p2 p3 n -- r0 r1 r2 r3 )
void word_bezleft(FMACHINE& m, int) {
    // The deepest operand is tested first.
    const CUBIC curve{{m.point_at(4), m.point_at(3), m.point_at(2), m.point_at(1)}};
    const double t = m.number_at(0);
    const CUBIC left = bezier_left(curve, t);
    m.drop(1);
    auto& s = m.stack;
    for (int k = 0; k < 4; ++k) s[s.size() - 4 + k].set(left.p[k]);
}

// ( q a b -- r )
void word_polytrans(FMACHINE& m, int) {
    // The top operand is tested first.
    const PNT b = m.point_at(0);
    const PNT a = m.point_at(1);
    const PATH& q = m.path_at(2);
    const double w = path_box(q).width();
    if (!(w > 0 && std::isfinite(w))) {
        m.raise(kPathWithoutExtent, MESSAGE_KIND::polytrans_without_width);
    }
    m.charge_paths(q.count);
    PATH result = fit_to_segment(q, a, b);
    m.drop(3);
    m.push_path(std::move(result));
}

}  // namespace FORTH
