#pragma once

// Points and vectors of the canvas: pixels, origin top-left, y downwards.

struct PNT {
    double x = 0;
    double y = 0;

    PNT() = default;
    PNT(double x_, double y_) : x(x_), y(y_) {}

    PNT& operator+=(PNT b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    friend bool operator==(PNT a, PNT b) = default;
};

inline PNT operator+(PNT a, PNT b) {
    return {a.x + b.x, a.y + b.y};
}
inline PNT operator-(PNT a, PNT b) {
    return {a.x - b.x, a.y - b.y};
}
inline PNT operator*(PNT a, double s) {
    return {a.x * s, a.y * s};
}
inline PNT operator*(double s, PNT a) {
    return {a.x * s, a.y * s};
}
inline PNT operator/(PNT a, double s) {
    return {a.x / s, a.y / s};
}
inline double dot(PNT a, PNT b) {
    return a.x * b.x + a.y * b.y;
}

// Turns a by n quarter turns: 1 gives (y, -x), 3 (or -1) gives (-y, x),
// which is the direction turned to the right as seen on the canvas.
PNT rot90(PNT a, int n);

// p reflected across the line through a and b.
PNT mirror(PNT p, PNT a, PNT b);

// The vector of length |dist| perpendicular to p->q, on the right of the
// direction of travel for positive dist.
PNT segment_normal(PNT p, PNT q, double dist);

// The vector from q to the corner where the lines offset by dist to the right
// of p->q and of q->r meet.
PNT miter_point(PNT p, PNT q, PNT r, double dist);
