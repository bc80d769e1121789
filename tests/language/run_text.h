#pragma once

// Runs template text the way shape evaluation does and describes the outcome
// in one line each, so that word tests read as tables of text and result.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "language/machine.h"

namespace test_support {

// "2 [M 0,0; L 10,0]": the wind, then each element as its code letter (M, O
// for an open move, C, L, E) and its point when all three pairs hold the same
// point, else all three pairs.
inline std::string describe_path(const PATH& path) {
    std::string s = std::to_string(path.wind) + " [";
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path[i];
        if (i > 0) s += "; ";
        s += e.code >= 0 && e.code <= 4 ? "MOCLE"[e.code] : '?';
        auto eq = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        const bool same = eq(e.x1, e.x3) && eq(e.y1, e.y3) && eq(e.x2, e.x3) && eq(e.y2, e.y3);
        auto add_pair = [&s](double x, double y) {
            s += ' ';
            s += number_text(x);
            s += ',';
            s += number_text(y);
        };
        if (e.code != ART_CURVETO && same) {
            add_pair(e.x3, e.y3);
        } else {
            add_pair(e.x1, e.y1);
            add_pair(e.x2, e.y2);
            add_pair(e.x3, e.y3);
        }
    }
    return s + "]";
}

// "number 1.5", "point 3 4", "path 2 [M 0,0]".
inline std::string describe_value(const FORTH::FVALUE& v) {
    if (FORTH::is_number(v)) return "number " + number_text(v.number());
    if (FORTH::is_point(v)) {
        const PNT p = v.point();
        return "point " + number_text(p.x) + " " + number_text(p.y);
    }
    return "path " + describe_path(FORTH::path_of(v));
}

// The stack bottom first, values joined by " / ".
inline std::string describe_stack(const FORTH::FMACHINE& m) {
    std::string s;
    for (const FORTH::FVALUE& v : m.stack) {
        if (!s.empty()) s += " / ";
        s += describe_value(v);
    }
    return s;
}

struct RUN_RESULT {
    std::string stack;    // bottom first
    std::string out;      // the drawn path
    int error_kind = -1;  // -1: no error
    std::string what;     // the error's what()
    CTRL_POINTS slots;    // as the run left them
};

// Compiles text with P0.. and S0.. declared for the given points and scalars,
// binds them from PTA slots at the points and PTSPEC slots holding the
// scalars, and runs it with an empty output path.  A compile error is
// reported like a run error, with nothing run.
inline RUN_RESULT run_text(std::string_view text, const std::vector<PNT>& points = {},
                           const std::vector<double>& scalars = {}) {
    RUN_RESULT result;
    for (PNT p : points) result.slots.push_back(CTRL_POINT{PTA, p.x, p.y, -1, -1});
    for (double s : scalars) result.slots.push_back(CTRL_POINT{PTSPEC, s, 0, -1, -1});
    FORTH::CODE code;
    try {
        code.declare_points(static_cast<int>(points.size()));
        code.declare_scalars(static_cast<int>(scalars.size()));
        code.compile(text);
    } catch (const error& e) {
        result.error_kind = e.error_kind;
        result.what = e.what();
        return result;
    }
    PATH out(2);
    out.reset();
    {
        FORTH::FMACHINE m(&code);
        m.load_variables();
        m.targets.push_back(&out);
        m.bind_slots(static_cast<int>(points.size()), result.slots);
        try {
            m.run();
        } catch (const error& e) {
            result.error_kind = e.error_kind;
            result.what = e.what();
        }
        result.stack = describe_stack(m);
    }
    result.out = describe_path(out);
    return result;
}

// One row of a word table: the text, and the stack, drawn path and error
// kind it must leave ("" for out means nothing drawn; -1 no error).
struct CASE {
    const char* text;
    const char* stack;
    int error_kind = -1;
    const char* out = "2 []";
};

// Runs every row with the given points bound to P0, P1, ... and checks the
// stack, the error kind and the drawn path; a failure names the row's text.
inline void check_rows(const std::vector<CASE>& rows, const std::vector<PNT>& points) {
    for (const CASE& row : rows) {
        auto r = run_text(row.text, points);
        EXPECT_EQ(r.stack, row.stack) << "text: " << row.text;
        EXPECT_EQ(r.error_kind, row.error_kind) << "text: " << row.text << " (" << r.what << ")";
        EXPECT_EQ(r.out, row.out) << "text: " << row.text;
    }
}

}  // namespace test_support
