#pragma once

#include <memory>

#include "base/image.h"
#include "geometry/path.h"

// The scan conversion behind one narrow interface: callers hand in a PATH and
// a picture; which library turns outlines into pixels stays in raster.cpp.

struct _ArtSVP;  // the library's sorted vector path, opaque to callers
struct SVP_FREE {
    void operator()(_ArtSVP* svp) const;
};
using SVP = std::unique_ptr<_ArtSVP, SVP_FREE>;

// Flattens, fills (width 0) or strokes the path and applies its winding rule.
// Empty when the path is empty, degenerate (every flattened point within 1.0
// of the first in x and y) or unusable (coordinates not finite or beyond
// kMaxCoordinate).
SVP make_svp(const PATH& path, int width);

// Renders the path's anti-aliased coverage into a 1-channel mask: every
// pixel is written, 0 outside the shape up to 255 inside.  Returns a box
// outside which every pixel is 0.  When the path draws nothing (see make_svp)
// the mask is left as it was and the box is empty.
PIXEL_BOX draw_mask(const PATH& path, IMAGE& mask, int width);

// Blends the packed colour (red in bits 0-7, green 8-15, blue 16-23) with
// opacity alpha into a 3-channel blue-green-red picture.
void draw_rgb(const PATH& path, IMAGE& picture, int width, int colour, double alpha);

// alpha * scale truncated towards zero, modulo 256 (0..255); NaN gives 0.
// draw_rgb uses scale 255, the briefing index 204.
int opacity_byte(double alpha, int scale);

// Coordinates beyond this are not rasterised: far outside any picture, and
// large enough to make curve flattening explode.
constexpr double kMaxCoordinate = 1e6;
