#pragma once

// The scan converter's own types behind render/raster.h, for the rasteriser
// and its tests alone: no caller of raster.h sees them.

#include <libart_lgpl/art_svp.h>
#include <libart_lgpl/art_vpath.h>

#include <memory>

#include "render/raster.h"

struct SVP_FREE {
    void operator()(ArtSVP* svp) const;
};
using SVP = std::unique_ptr<ArtSVP, SVP_FREE>;

struct VPATH_FREE {
    void operator()(ArtVpath* v) const;
};
using VPATH = std::unique_ptr<ArtVpath, VPATH_FREE>;

// What an OUTLINE's points hold: the flattened, nudged polyline.
struct FLAT_OUTLINE {
    VPATH points;
};

// The outline's polyline as libart reads it; null when it draws nothing.
ArtVpath* outline_points(const OUTLINE& outline);

// Fills (width 0) or strokes the outline and applies its winding rule.
SVP outline_svp(const OUTLINE& outline);

// prepare_outline and outline_svp in one.
SVP make_svp(const PATH& path, int width, RAND_SEQUENCE& random);
