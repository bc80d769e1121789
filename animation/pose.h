#pragma once

#include "animation/frame_map.h"
#include "shapes/shape.h"

// How a shape looks at a frame, in one place for the reader, the animator
// and the editor.

// Poses a shape from a key: slots in increasing order, then the attributes.
// A key with fewer points than the shape has slots poses only the slots it has.
void apply_key(FSHAPE& shape, const SHAPE_KEY& key);
// n points at the origin, colour 255, width 0, alpha 1.0.
SHAPE_KEY blank_key(int n);

// The key between a and b at t in 0..1: points and alpha linear, each colour
// channel truncated after adding, the width step truncated before it is
// added (so a falling width rounds towards a's).  Holds the first n points,
// or fewer when a key holds fewer.
SHAPE_KEY interpolate(const SHAPE_KEY& a, const SHAPE_KEY& b, double t, int n);
// The same into out, reusing its storage.
void interpolate_into(const SHAPE_KEY& a, const SHAPE_KEY& b, double t, int n, SHAPE_KEY& out);

// What pose_at gave the shape.
enum class POSE { stored, interpolated, blank };

// Poses shape number `index` as it shows at `frame`: the stored key at one of
// its keyframes, the key interpolated between the keyframes around the frame,
// or its blank key (every slot at the origin) outside its first to last
// keyframe and when it has none.
POSE pose_at(FSHAPE& shape, const FRAME_MAP& frames, int index, int frame);
