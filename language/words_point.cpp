// Point words: P, the kind constants PTA .. PTSPEC, MID SYMM LTURN RTURN NORM
// OFFSET MITER.

#include <cmath>

#include "language/machine.h"
#include "language/words.h"

namespace FORTH {

namespace {

// Replaces the top N operands by the point result, reusing the deepest
// operand's value when it is a point.
template <int N>
[[gnu::always_inline]] inline void leave_point(FMACHINE& m, PNT result) {
    auto& s = m.stack;
    FVALUE& deepest = s[s.size() - N];
    if (is_point(deepest)) [[likely]] {
        deepest.set(result);
        m.drop(N - 1);
    } else {
        m.drop(N);
        m.push_point(result);
    }
}

// ( p n -- r ): p turned by n radians, times sign (1 or -1).  The sine takes
// the sign, so either direction rounds alike.
void turn(FMACHINE& m, double sign) {
    m.require(2);
    const PNT p = m.point_at(1);
    const double n = m.number_at(0);
    const double c = std::cos(n), s = sign * std::sin(n);
    leave_point<2>(m, PNT(c * p.x - s * p.y, s * p.x + c * p.y));
}

}  // namespace

void word_make_point(FMACHINE& m, int) {
    m.require(2);
    const double x = m.number_at(1);
    const double y = m.number_at(0);
    leave_point<2>(m, PNT(x, y));
}

void word_push_param(FMACHINE& m, int param) {
    m.push_number(param);
}

void word_mid(FMACHINE& m, int) {
    m.require(2);
    const PNT a = m.point_at(1);
    const PNT b = m.point_at(0);
    leave_point<2>(m, PNT((a.x + b.x) * 0.5, (a.y + b.y) * 0.5));
}

void word_symm(FMACHINE& m, int) {
    m.require(3);
    const PNT a = m.point_at(2);
    const PNT b = m.point_at(1);
    const PNT p = m.point_at(0);
    leave_point<3>(m, mirror(p, a, b));
}

void word_lturn(FMACHINE& m, int) {
    turn(m, 1);
}

void word_rturn(FMACHINE& m, int) {
    turn(m, -1);
}

void word_norm(FMACHINE& m, int) {
    const PNT p = m.point_at(0);
    const double len = std::sqrt(p.x * p.x + p.y * p.y);
    leave_point<1>(m, PNT(p.x / len, p.y / len));
}

void word_offset(FMACHINE& m, int) {
    m.require(3);
    const PNT a = m.point_at(2);
    const PNT b = m.point_at(1);
    const double n = m.number_at(0);
    leave_point<3>(m, segment_normal(a, b, n));
}

void word_miter(FMACHINE& m, int) {
    m.require(4);
    const PNT p1 = m.point_at(3);
    const PNT p2 = m.point_at(2);
    const PNT p3 = m.point_at(1);
    const double n = m.number_at(0);
    leave_point<4>(m, miter_point(p1, p2, p3, n));
}

}  // namespace FORTH
