#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/image.h"
#include "base/message.h"
#include "geometry/path.h"
#include "render/rand_sequence.h"

// The scan conversion behind one narrow interface: callers hand in a PATH and
// a picture; which library turns outlines into pixels stays in raster.cpp,
// and its types in render/libart_outline.h, which no caller includes.

// A flattened outline in the scan converter's own format; only the
// rasteriser opens it.
struct FLAT_OUTLINE;
struct FLAT_OUTLINE_FREE {
    void operator()(FLAT_OUTLINE* outline) const;
};
using FLAT_POINTS = std::unique_ptr<FLAT_OUTLINE, FLAT_OUTLINE_FREE>;

// A path flattened (and closed, for a fill) and nudged by pseudo-random
// amounts below 0.001 pixel, the scan converter's guard against exactly
// collinear edges.  The nudges are the only part of drawing that depends on
// what was drawn before, so outlines are prepared in drawing order and may
// then be rasterised anywhere, in any order.
struct OUTLINE {
    FLAT_POINTS points;  // empty when the path draws nothing
    int width = 0;
    int wind = 0;
    // Why a path that would draw was refused as too costly to uncross (its
    // flattened points, or its edges overlapping or lying on one another),
    // for the caller to report; empty otherwise.
    MESSAGE refused;
};

// Empty points when the path is empty, degenerate (every flattened point
// within 1.0 of the first in x and y), unusable (coordinates not finite or
// beyond kMaxCoordinate) or refused (see OUTLINE::refused; the limits are in
// render/outline_guard.h).  The path is flattened once, and its edges counted
// once, at this width.  Takes two numbers from random per point of an outline
// that draws, none otherwise.
OUTLINE prepare_outline(const PATH& path, int width, RAND_SEQUENCE& random);

// Renders the outline's anti-aliased coverage at width x height and packs it
// into out as pack_mask does (out must hold max_packed_size(width, height)
// bytes).  Only the outline's bounding box is scan converted; no picture is
// made.  Returns the bytes written, 0 when the size cannot be packed.
size_t draw_packed_mask(const OUTLINE& outline, int width, int height, uint8_t* out);

// Renders the path's anti-aliased coverage into a 1-channel mask: every
// pixel is written, 0 outside the shape up to 255 inside.  Returns a box
// outside which every pixel is 0.  When the path draws nothing (see
// prepare_outline) the mask is left as it was and the box is empty.  The
// nudges come from a fresh RAND_SEQUENCE, so a path always draws alike.
PIXEL_BOX draw_mask(const PATH& path, IMAGE& mask, int width);

// Blends the packed colour (red in bits 0-7, green 8-15, blue 16-23) with
// opacity alpha into a 3-channel blue-green-red picture.  Nudged like
// draw_mask.  The picture may hold a part of a larger one: its pixel (0, 0)
// is the path's (left, top), and the pixels are those the whole picture would
// have there.
void draw_rgb(const PATH& path, IMAGE& picture, int width, int colour, double alpha, int left = 0,
              int top = 0);

// The same for an outline already prepared (at its own width).
void draw_rgb(const OUTLINE& outline, IMAGE& picture, int colour, double alpha, int left = 0,
              int top = 0);

// alpha * scale truncated towards zero, modulo 256 (0..255); NaN gives 0.
// draw_rgb uses scale 255, the briefing index 204.
int opacity_byte(double alpha, int scale);

// Coordinates beyond this are not rasterised: far outside any picture, and
// large enough to make curve flattening explode.
constexpr double kMaxCoordinate = 1e6;
