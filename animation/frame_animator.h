#pragma once

#include <string>
#include <vector>

#include "animation/frame_map.h"
#include "shapes/shape.h"
#include "templates/template_loader.h"

// Every frame of every shape, precalculated by linear interpolation.
class FRAME_ANIMATOR {
public:
    std::vector<std::vector<FSHAPE>> per_frame;  // [shape][frame]
    int frame_count = 0;
    int current = 0;
    int shape_count = 0;

    FRAME_ANIMATOR(TemplateLoader& templates, const std::vector<std::string>& names,
                   FRAME_MAP& frames, int shape_count);
    virtual ~FRAME_ANIMATOR() = default;

    FSHAPE& shape_at(int d) { return per_frame[d][current]; }
};

// The key between a and b at t in 0..1: points and alpha linear, colour
// channels and the width step truncated.
SHAPE_KEY interpolate(const SHAPE_KEY& a, const SHAPE_KEY& b, double t, int n);
