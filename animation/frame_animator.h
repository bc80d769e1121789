#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "animation/frame_map.h"
#include "animation/pose.h"
#include "shapes/shape.h"
#include "templates/template_loader.h"

// A slot's coordinates in one frame; kinds and links are the template's in
// every frame, so only these change from frame to frame.
struct SLOT_UV {
    double u = 0;
    double v = 0;
};

// A shape's attributes in one frame.
struct FRAME_ATTRS {
    double alpha = 1.0;
    int colour = 255;
    uint8_t width = 0;
};

// Every frame of one shape, posed once when the animator is built and kept as
// flat arrays: 16 bytes per slot and 16 for the attributes per frame, with no
// allocation per frame.  `shape` holds the pose of one frame at a time.
struct SHAPE_FRAMES {
    CTRL_POINTS prototype;  // the template's slots, as each frame starts
    int slot_count = 0;
    std::vector<SLOT_UV> uv;         // frame f: [f * slot_count, (f + 1) * slot_count)
    std::vector<FRAME_ATTRS> attrs;  // one per frame
    FSHAPE shape;                    // posed for frame `posed`
    int posed = -1;                  // -1: shape holds no frame's pose

    SHAPE_FRAMES(const FSHAPE_TPL& tpl, int frame_count);
    // Poses `shape` as frame f was precalculated: the template's kinds and
    // links, the frame's coordinates and attributes.
    void pose(int f);
};

// The most frame values an animator may precalculate: one per slot and frame
// and one per shape and frame for the attributes, 16 bytes each, so 256 MiB.
// A briefing of 300 frames and 20 shapes of 8 slots needs some 54,000.
constexpr long long kMaxPrecalculated = 1LL << 24;

// Every frame of every shape, precalculated by linear interpolation.  Frames
// run 0 .. frame_count - 1; a shape shows its blank key before its first
// keyframe, from its last keyframe on, and in every frame when it has none.
class FRAME_ANIMATOR {
  public:
    std::vector<SHAPE_FRAMES> per_frame;  // [shape]; empty when the map had no keyframe
    int frame_count = 0;
    int current = 0;
    int shape_count = 0;

    FRAME_ANIMATOR(TemplateLoader& templates, const std::vector<std::string>& names,
                   FRAME_MAP& frames, int shape_count);
    virtual ~FRAME_ANIMATOR() = default;

    // Shape d posed for frame `current`.  The same object serves every frame
    // of the shape: it is re-posed from the precalculated frame whenever
    // `current` has moved since the last call, so changes made to it (as an
    // evaluation's PIVOT and SPECIAL make) last while `current` stays.
    // Throws std::out_of_range when d or current is outside the animation.
    FSHAPE& shape_at(int d);
};
