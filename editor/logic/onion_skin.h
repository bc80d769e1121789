#pragma once

#include <vector>

#include "animation/frame_map.h"
#include "shapes/shape.h"

// A shape drawn faintly as one of its keyframes holds it, under the shapes as
// they stand now: the onion skin shows where the selected shape comes from
// and where it goes.
struct GHOST {
    int shape = 0;
    SHAPE_KEY key;
    int colour = 0;  // the tint, packed as shape colours are
};

// The tints: a cool one for the keyframe before, a warm one for the one after,
// both apart from the blues and reds that maps and shapes mostly use.
constexpr int kGhostBeforeColour = 255 << 16 | 190 << 8 | 0;  // blue 255, green 190, red 0
constexpr int kGhostAfterColour = 0 << 16 | 160 << 8 | 255;   // blue 0, green 160, red 255
// A ghost is the shape drawn faintly, traced by a thin line that shows it
// over a busy map.
constexpr double kGhostAlpha = 0.25;
constexpr int kGhostLineWidth = 1;
constexpr double kGhostLineAlpha = 0.8;

// The ghosts of a shape at the frame: as its nearest keyframe before the
// frame holds it, and as its nearest one after; none when the shape has
// fewer than two keyframes (a lone keyframe goes nowhere).
std::vector<GHOST> onion_ghosts(const FRAME_MAP& frames, int shape, int frame);
