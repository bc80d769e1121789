#include "geometry/ctrl_point.h"

#include <cmath>

namespace {

const FRAME kCanvasFrame{{0, 0}, {1, 0}, {0, 1}};

bool valid_link(const CTRL_POINTS& slots, int link) {
    return link >= 0 && link < static_cast<int>(slots.size());
}

PNT position_at_depth(const CTRL_POINTS& slots, int i, int depth);

// A chain of links longer than the slot count must contain a cycle; such a
// point falls back to its own u, v (its frame becomes the canvas frame).
FRAME frame_at_depth(const CTRL_POINTS& slots, int i, int depth) {
    const CTRL_POINT& p = slots[i];
    if (depth > static_cast<int>(slots.size())) return kCanvasFrame;
    switch (p.kind) {
        case PTR:
            if (!valid_link(slots, p.from)) return kCanvasFrame;
            return {position_at_depth(slots, p.from, depth + 1), {1, 0}, {0, 1}};
        case PTD:
        case PTX:
        case PTXY: {
            if (!valid_link(slots, p.from) || !valid_link(slots, p.to)) return kCanvasFrame;
            PNT o = position_at_depth(slots, p.from, depth + 1);
            PNT d = position_at_depth(slots, p.to, depth + 1) - o;
            PNT n = rot90(d, -1);
            double len = std::sqrt(dot(d, d));
            // Coinciding from and to give no direction: both axes are taken as
            // zero, so the point sits at its origin instead of at NaN.
            if (len == 0) return {o, {0, 0}, {0, 0}};
            if (p.kind == PTD) return {o, d / len, n / len};
            if (p.kind == PTX) return {o, d, n / len};
            return {o, d, n};
        }
        default:  // PTA, and any kind outside 0..5
            return kCanvasFrame;
    }
}

PNT position_at_depth(const CTRL_POINTS& slots, int i, int depth) {
    const CTRL_POINT& p = slots[i];
    if (p.kind == PTSPEC) return {p.u, p.v};
    FRAME f = frame_at_depth(slots, i, depth);
    PNT offset{p.u * f.e1.x + p.v * f.e2.x, p.u * f.e1.y + p.v * f.e2.y};
    return f.origin + PNT{std::trunc(offset.x), std::trunc(offset.y)};
}

double axis_coordinate(PNT r, PNT axis) {
    double norm = dot(axis, axis);
    return norm == 0 ? 0 : dot(r, axis) / norm;
}

}  // namespace

FRAME frame(const CTRL_POINTS& slots, int i) {
    return frame_at_depth(slots, i, 0);
}

PNT position(const CTRL_POINTS& slots, int i) {
    return position_at_depth(slots, i, 0);
}

void place(CTRL_POINTS& slots, int i, PNT q) {
    CTRL_POINT& p = slots[i];
    if (p.kind == PTSPEC) {
        p.u = q.x;
        p.v = q.y;
        return;
    }
    FRAME f = frame(slots, i);
    PNT r = q - f.origin;
    p.u = axis_coordinate(r, f.e1);
    p.v = axis_coordinate(r, f.e2);
}
