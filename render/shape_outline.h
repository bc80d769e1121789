#pragma once

#include <string>

#include "geometry/path.h"
#include "render/raster.h"
#include "shapes/evaluation_errors.h"
#include "shapes/shape.h"

// One shape on its way to the rasteriser: evaluated into path (made afresh
// first; a language error keeps what was drawn before it), then flattened, guarded
// and nudged at the shape's width by prepare_outline.  Its errors and an
// outline refused as too costly to draw are noted in errors under the
// template's name, once per template: the one place either is reported.
OUTLINE prepare_shape(FSHAPE& shape, PATH& path, int shape_index, const std::string& template_name,
                      RAND_SEQUENCE& random, EVALUATION_ERRORS& errors);
