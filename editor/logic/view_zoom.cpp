/*
 * Implements the zoom and scroll arithmetic of the editing view. The canvas size, the view size
 * and the step together give the zoomed size, and that size bounds the scroll, so every setter
 * that changes a size or the step clamps the scroll again. Integer helpers round mouse positions
 * and the visible part exactly, in whole pixels or grid steps, also for negative screen positions.
 * set_step rescales the scroll so a chosen screen pixel keeps its canvas point.
 */
#include "editor/logic/view_zoom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLastStep = static_cast<int>(kZoomPercents.size()) - 1;

// Division by a positive number rounding down: mouse positions left of or
// above the view are negative.
long long floor_div(long long a, long long b) {
    const long long q = a / b;
    // C++ division truncates towards zero, so a negative quotient with a remainder is one too
    // high: -5 / 2 gives q = -2 with remainder -1, and the result is -3.
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

long long ceil_div(long long a, long long b) {
    // Rounding up is rounding down of the negated value: ceil_div(5, 2) = -floor_div(-5, 2) =
    // -(-3) = 3.
    return -floor_div(-a, b);
}

// A length of the canvas on screen at a zoom, in whole pixels.
int zoomed(int length, int percent) {
    // A pixel covered only in part counts whole: 643 canvas pixels at 33 % make 21219 / 100, which
    // rounds up to 213.
    return static_cast<int>(ceil_div(static_cast<long long>(length) * percent, 100));
}

}  // namespace

void VIEW_ZOOM::set_background_size(int width, int height) {
    // The canvas never shrinks below the briefing frame, so a 0 x 0 background leaves just the
    // frame.
    canvas_width_ = std::max(kMaskWidth, width);
    canvas_height_ = std::max(kMaskHeight, height);
    clamp_scroll();
}

void VIEW_ZOOM::set_view_size(int width, int height) {
    view_width_ = std::max(0, width);
    view_height_ = std::max(0, height);
    clamp_scroll();
}

int VIEW_ZOOM::zoomed_width() const {
    return zoomed(canvas_width_, percent());
}

int VIEW_ZOOM::zoomed_height() const {
    return zoomed(canvas_height_, percent());
}

int VIEW_ZOOM::max_scroll_x() const {
    return std::max(0, zoomed_width() - view_width_);
}

int VIEW_ZOOM::max_scroll_y() const {
    return std::max(0, zoomed_height() - view_height_);
}

bool VIEW_ZOOM::scroll_to(int x, int y) {
    const int old_x = scroll_x_, old_y = scroll_y_;
    // max_scroll_x() is computed from the current step and sizes, so the clamp follows whatever
    // changed last.
    scroll_x_ = std::clamp(x, 0, max_scroll_x());
    scroll_y_ = std::clamp(y, 0, max_scroll_y());
    return scroll_x_ != old_x || scroll_y_ != old_y;
}

void VIEW_ZOOM::clamp_scroll() {
    scroll_to(scroll_x_, scroll_y_);
}

bool VIEW_ZOOM::set_step(int step, int x, int y) {
    step = std::clamp(step, 0, kLastStep);
    if (step == step_) return false;
    // The canvas point under the pixel is taken at the old scale, before step_ changes. Example:
    // at 100 % with no scroll, pixel (100, 50) is canvas (100, 50); at 200 % the scroll becomes
    // (100, 50) before clamping.
    const double canvas_x = (x + scroll_x_) / scale();
    const double canvas_y = (y + scroll_y_) / scale();
    step_ = step;
    scroll_to(static_cast<int>(std::lround(canvas_x * scale() - x)),
              static_cast<int>(std::lround(canvas_y * scale() - y)));
    return true;
}

void VIEW_ZOOM::fit(int width, int height) {
    step_ = 0;
    // Tries the steps from the largest down and stops at the first that fits, so step 0 is used,
    // untested, when none does.
    for (int step = kLastStep; step > 0; --step) {
        if (zoomed(canvas_width_, kZoomPercents[step]) <= width &&
            zoomed(canvas_height_, kZoomPercents[step]) <= height) {
            step_ = step;
            break;
        }
    }
    // The scroll is set without clamping because 0 is always within range.
    scroll_x_ = scroll_y_ = 0;
}

PNT VIEW_ZOOM::to_screen(PNT canvas) const {
    return {canvas.x * scale() - scroll_x_, canvas.y * scale() - scroll_y_};
}

PNT VIEW_ZOOM::to_canvas(int x, int y) const {
    // In whole grid steps, exactly: (screen / scale) rounded down to 1 / divisions.
    const long long divisions = grid_divisions();
    // Example at 300 %, with divisions = 2: screen x + scroll = 5 gives floor(5 * 100 * 2 / 300) =
    // 3, which is 1.5 canvas pixels; 5 / 3 is about 1.67, rounded down to halves.
    const long long gx =
        floor_div((static_cast<long long>(x) + scroll_x_) * 100 * divisions, percent());
    const long long gy =
        floor_div((static_cast<long long>(y) + scroll_y_) * 100 * divisions, percent());
    return {static_cast<double>(gx) / divisions, static_cast<double>(gy) / divisions};
}

int VIEW_ZOOM::grid_divisions() const {
    int divisions = 1;
    while (200 * divisions <= percent()) divisions *= 2;
    return divisions;
}

CANVAS_PART VIEW_ZOOM::visible_part() const {
    // The first column is rounded down and the end is rounded up, then clipped to the canvas. A
    // view wider than the zoomed canvas thus gets the whole canvas width, and the width never goes
    // below 0.
    const int x0 = static_cast<int>(std::max(0LL, floor_div(100LL * scroll_x_, percent())));
    const int y0 = static_cast<int>(std::max(0LL, floor_div(100LL * scroll_y_, percent())));
    const long long x1 =
        std::min<long long>(canvas_width_, ceil_div(100LL * (scroll_x_ + view_width_), percent()));
    const long long y1 = std::min<long long>(
        canvas_height_, ceil_div(100LL * (scroll_y_ + view_height_), percent()));
    return {x0, y0, static_cast<int>(std::max(0LL, x1 - x0)),
            static_cast<int>(std::max(0LL, y1 - y0))};
}
