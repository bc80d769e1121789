// Stack and arithmetic words: + - * / DUP DUP2 PICK ROT ROT- SWAP PI ABS.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "language/machine.h"
#include "language/words.h"

namespace FORTH {

namespace {

// These return the number or point a value holds; every caller below tests the kind with is_number
// or is_point first.
double& number_of(FVALUE& v) {
    return v.number();
}
PNT& point_of(FVALUE& v) {
    return v.point();
}

// Drops the lower of the top two values, keeping the top one (which already
// holds the result).
void drop_lower(FMACHINE& m) {
    // Moving the top value into the slot below and popping leaves one value, so the result keeps
    // the upper operand's storage.
    auto& s = m.stack;
    s[s.size() - 2] = std::move(s.back());
    s.pop_back();
}

// "+" and "-": numbers with numbers, points with points.
template <class OP>
void add_or_subtract(FMACHINE& m, OP op) {
    m.require(2);
    FVALUE& lower = m.peek(1);
    FVALUE& upper = m.peek(0);
    // Only two numbers or two points combine; any other pairing raises a type mismatch.
    if (is_number(lower) && is_number(upper)) {
        // op gets the lower operand first, so "5 3 -" leaves 2.
        number_of(lower) = op(number_of(lower), number_of(upper));
    } else if (is_point(lower) && is_point(upper)) {
        PNT& a = point_of(lower);
        const PNT b = point_of(upper);
        // Each coordinate is combined separately: (1,2) (3,5) + leaves (4,7).
        a = PNT(op(a.x, b.x), op(a.y, b.y));
    } else {
        m.raise(kTypeMismatch);
    }
    m.drop(1);  // the result is in the lower value
}

}  // namespace

void word_add(FMACHINE& m, int) {
    add_or_subtract(m, [](double a, double b) { return a + b; });
}

void word_subtract(FMACHINE& m, int) {
    add_or_subtract(m, [](double a, double b) { return a - b; });
}

void word_multiply(FMACHINE& m, int) {
    m.require(2);
    FVALUE& lower = m.peek(1);
    FVALUE& upper = m.peek(0);
    // A number and a point multiply in either order and scale the point; two points give their dot
    // product, which is a number.
    if (is_number(lower)) {
        const double n = number_of(lower);
        if (is_number(upper)) {
            number_of(lower) = n * number_of(upper);
            m.drop(1);
        } else if (is_point(upper)) {
            PNT& p = point_of(upper);
            p = PNT(n * p.x, n * p.y);
            // Here the scaled point is the upper value, so it is moved down over the number.
            drop_lower(m);
        } else {
            m.raise(kTypeMismatch);
        }
    } else if (is_point(lower)) {
        PNT& p = point_of(lower);
        if (is_number(upper)) {
            const double n = number_of(upper);
            p = PNT(n * p.x, n * p.y);
            m.drop(1);
        } else if (is_point(upper)) {
            // The product is taken before the pop, because lower and upper refer into the stack:
            // (1,2) (3,4) * leaves 11.
            const double product = p.x * point_of(upper).x + p.y * point_of(upper).y;
            m.pop_values(2);
            m.push_number(product);
        } else {
            m.raise(kTypeMismatch);
        }
    } else {
        m.raise(kTypeMismatch);
    }
}

void word_divide(FMACHINE& m, int) {
    m.require(2);
    FVALUE& lower = m.peek(1);
    FVALUE& upper = m.peek(0);
    // The divisor must be a number; a point is divided coordinate by coordinate.
    if (!is_number(upper)) m.raise(kTypeMismatch);
    const double n = number_of(upper);
    if (is_number(lower)) {
        number_of(lower) /= n;
    } else if (is_point(lower)) {
        PNT& p = point_of(lower);
        p = PNT(p.x / n, p.y / n);
    } else {
        m.raise(kTypeMismatch);
    }
    m.drop(1);
}

void word_dup(FMACHINE& m, int) {
    // push_copy, not push_value, because the copied value lives in the stack, which may move when
    // it grows.
    m.push_copy(m.peek(0));
}

void word_dup2(FMACHINE& m, int) {
    m.require(2);
    FVALUE& lower = m.peek(1);
    FVALUE& upper = m.peek(0);
    if (is_path(lower) || is_path(upper)) {
        // Path operands are charged by their element counts before they are copied.
        m.charge_paths((is_path(lower) ? path_of(lower).count : 0) +
                       (is_path(upper) ? path_of(upper).count : 0));
    }
    // Copied before the pushes, which may move the stack's values.
    FVALUE x(lower);
    FVALUE y(upper);
    m.push_value(std::move(x));
    m.push_value(std::move(y));
}

void word_pick(FMACHINE& m, int) {
    m.require(2);
    // Copies the second value onto the top: a b becomes a b a.
    m.push_copy(m.peek(1));
}

void word_swap(FMACHINE& m, int) {
    m.require(2);
    auto& s = m.stack;
    std::swap(s[s.size() - 1], s[s.size() - 2]);
}

void word_rot(FMACHINE& m, int) {
    m.require(3);
    auto& s = m.stack;
    // The bottom of the three moves to the top.
    std::rotate(s.end() - 3, s.end() - 2, s.end());  // x y z -> y z x
}

void word_rot_minus(FMACHINE& m, int) {
    m.require(3);
    auto& s = m.stack;
    std::swap(s[s.size() - 1], s[s.size() - 2]);  // x y z -> x z y
}

void word_pi(FMACHINE& m, int) {
    m.push_number(std::numbers::pi);
}

void word_abs(FMACHINE& m, int) {
    FVALUE& v = m.peek(0);
    if (is_number(v)) {
        number_of(v) = std::fabs(number_of(v));
    } else if (is_point(v)) {
        const PNT p = point_of(v);
        m.drop(1);
        // For a point, ABS gives its length: (3,4) leaves 5.
        m.push_number(std::sqrt(p.x * p.x + p.y * p.y));
    } else {
        m.raise(kTypeMismatch);
    }
}

}  // namespace FORTH
