#include "geometry/point.h"

#include <cmath>

PNT rot90(PNT a, int n) {
    // Bring a negative count into 0..3999 by a multiple of 4000, which keeps n mod 4.
    if (n < 0) n += ((-n + 3999) / 4000) * 4000;
    switch (n % 4) {
        case 1:
            return {a.y, -a.x};
        case 2:
            return {-a.x, -a.y};
        case 3:
            return {-a.y, a.x};
        default:
            return a;
    }
}

PNT mirror(PNT p, PNT a, PNT b) {
    PNT ab = b - a;
    double t = dot(p - a, ab) / dot(ab, ab);
    PNT m = a * (1 - t) + b * t;
    return m * 2 - p;
}

PNT segment_normal(PNT p, PNT q, double dist) {
    PNT d = q - p;
    double len = std::sqrt(dot(d, d));
    return {-d.y / len * dist, d.x / len * dist};
}

PNT miter_point(PNT p, PNT q, PNT r, double dist) {
    // Legs closer to parallel than this meet too far away to be useful; their
    // miter is the average of the two normals instead.
    constexpr double kParallel = 0.001;
    PNT d1 = q - p;
    PNT d2 = r - q;
    double l1 = std::sqrt(dot(d1, d1));
    double l2 = std::sqrt(dot(d2, d2));
    PNT n1{-d1.y / l1, d1.x / l1};
    PNT n2{-d2.y / l2, d2.x / l2};
    double cross = d1.x * d2.y - d1.y * d2.x;
    if (std::fabs(cross) <= kParallel) return (n1 + n2) * dist / 2;
    double s = dist * (dot(d1, d2) / l1 - l2) / cross;
    return n1 * dist + d1 * s;
}
