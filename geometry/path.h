#pragma once

#include <libart_lgpl/art_bpath.h>

#include "geometry/point.h"

// A Bezier path in libart's element format.  The element array is allocated
// with libart's allocator because libart reads it directly (and fit_to_segment
// receives arrays that libart allocated).  items[count] is always ART_END once
// the path has been reset, so the array can be handed to libart at any time.
//
// A PATH owns its array: copies are deep (room for count + 1 elements, grown as
// reserve grows, then the terminator), moves transfer the array.
struct PATH {
    ArtBpath* items = nullptr;
    int count = 0;
    int capacity = 0;  // as reserve last grew it; 0 after reset
    int wind = 2;      // ArtWindRule: 2 odd-even (the preset), 0 non-zero

    PATH() = default;
    explicit PATH(int wind_) : wind(wind_) {}
    PATH(const PATH& other);
    PATH(PATH&& other) noexcept;
    PATH& operator=(const PATH& other);
    PATH& operator=(PATH&& other) noexcept;
    ~PATH() { release(); }

    // Frees any array, then holds one ART_END element; count = capacity = 0.
    void reset();
    // Grows the array to at least n elements: from max(capacity, 16), doubling.
    void reserve(int n);
    // Appends one element and rewrites the terminator; returns the new count.
    int append(ArtPathcode code, double x1, double y1, double x2, double y2, double x3, double y3);
    int append(ArtPathcode code, PNT a, PNT b, PNT c) {
        return append(code, a.x, a.y, b.x, b.y, c.x, c.y);
    }
    int line_to(PNT p) { return append(ART_LINETO, p, p, p); }
    int move_to(PNT p) { return append(ART_MOVETO, p, p, p); }
    // Frees the array; the path is then empty with no array at all.
    void release();

    // Element i (0 <= i <= count); the element at count is the terminator.
    const ArtBpath& operator[](int i) const { return items[i]; }
};
