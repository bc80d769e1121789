#pragma once

#include <array>

#include "base/briefing_format.h"
#include "geometry/point.h"

// The zoom steps, in percent of the canvas' own size.
inline constexpr std::array<int, 11> kZoomPercents = {25,  33,  50,  67,  100, 150,
                                                      200, 300, 400, 600, 800};

// A rectangle of canvas pixels: columns x ... x + width - 1 of rows
// y ... y + height - 1.
struct CANVAS_PART {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const CANVAS_PART&, const CANVAS_PART&) = default;
};

// How the editing view shows the canvas: magnified by a zoom step and
// scrolled.  The canvas is what the game shows, the briefing's frame, grown
// to hold a background picture larger than it.  Screen coordinates are the
// view's pixels from its top-left corner; the canvas' top-left corner lies
// there, less the scroll, and a canvas smaller than the view leaves the rest
// of the view to the right and below it.  At 100 % without scrolling, screen
// and canvas coordinates are the same.
class VIEW_ZOOM {
  public:
    // The step of 100 %, where the editor opens.
    static constexpr int kActualSize = 4;

    int step() const { return step_; }
    int percent() const { return kZoomPercents[step_]; }
    double scale() const { return percent() / 100.0; }

    // The canvas becomes the briefing's frame grown to hold a background of
    // this size (0 x 0: none).  The scroll stays within its new range.
    void set_background_size(int width, int height);
    int canvas_width() const { return canvas_width_; }
    int canvas_height() const { return canvas_height_; }

    // The view's size in pixels; the scroll stays within its new range.
    void set_view_size(int width, int height);
    int view_width() const { return view_width_; }
    int view_height() const { return view_height_; }

    // The canvas on screen at this zoom, in whole pixels (a pixel it covers
    // in part counts).
    int zoomed_width() const;
    int zoomed_height() const;

    // How many screen pixels of the zoomed canvas lie left of and above the
    // view: 0 ... max_scroll, which is 0 when the canvas fits.
    int scroll_x() const { return scroll_x_; }
    int scroll_y() const { return scroll_y_; }
    int max_scroll_x() const;
    int max_scroll_y() const;
    // Scrolls to (x, y), kept within range; false when nothing moved.
    bool scroll_to(int x, int y);

    // Changes the zoom, keeping the canvas point under the screen pixel
    // (x, y) there as far as the scroll range allows.  A step beyond the
    // first or last is taken as that one.  False when nothing changed.
    bool set_step(int step, int x, int y);
    bool zoom_in(int x, int y) { return set_step(step_ + 1, x, y); }
    bool zoom_out(int x, int y) { return set_step(step_ - 1, x, y); }
    // The largest step at which the whole canvas fits into a view of
    // width x height (the smallest step when none does), scrolled to the
    // canvas' top-left corner.
    void fit(int width, int height);

    // Where a canvas point lies on screen, exactly.
    PNT to_screen(PNT canvas) const;
    // The canvas point a mouse at the screen pixel (x, y) places: the
    // pixel's top-left corner, rounded down to grid().
    PNT to_canvas(int x, int y) const;
    // The finest canvas step a mouse position takes: 1 up to the zoom where
    // a canvas pixel spans 2 screen pixels, then 1/2, 1/4 and 1/8 as it
    // spans 2, 4 and 8.  Binary fractions keep the stored coordinates exact.
    double grid() const { return 1.0 / grid_divisions(); }

    // The canvas pixels the view shows, those it shows in part included.
    CANVAS_PART visible_part() const;

  private:
    int grid_divisions() const;
    // Keeps the scroll within range.
    void clamp_scroll();

    int step_ = kActualSize;
    int canvas_width_ = kMaskWidth;
    int canvas_height_ = kMaskHeight;
    int view_width_ = 0;
    int view_height_ = 0;
    int scroll_x_ = 0;
    int scroll_y_ = 0;
};
