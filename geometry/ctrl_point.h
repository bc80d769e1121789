#pragma once

#include <vector>

#include "geometry/point.h"

// Kinds of control point; the numbers are what the template words PTA ... PTSPEC push.
enum { PTA = 0, PTD = 1, PTX = 2, PTXY = 3, PTR = 4, PTSPEC = 5 };
constexpr int kCtrlKindCount = 6;

// One control slot of a shape.  Links are indexes into the same slot array, so
// copying the array keeps every link pointing at the same index of the copy.
struct CTRL_POINT {
    int kind = PTA;
    double u = 0;
    double v = 0;
    int from = -1;  // origin of the frame (PTD, PTX, PTXY, PTR); -1 = none
    int to = -1;    // sets the frame's direction (PTD, PTX, PTXY); -1 = none
};

using CTRL_POINTS = std::vector<CTRL_POINT>;

struct FRAME {
    PNT origin;
    PNT e1;
    PNT e2;
};

// The frame of slot i: origin and axes per its kind.
FRAME frame(const CTRL_POINTS& slots, int i);
// The canvas position of slot i (offsets truncated to whole pixels unless PTSPEC).
PNT position(const CTRL_POINTS& slots, int i);
// Changes u and v of slot i so that it lies at canvas position q.
void place(CTRL_POINTS& slots, int i, PNT q);
