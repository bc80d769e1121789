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

// The tints: a cool one for the keyframe before, a warm one for the one after.
constexpr int kGhostBeforeColour = 255 << 16 | 160 << 8 | 40;  // blue 255, green 160, red 40
constexpr int kGhostAfterColour = 20 << 16 | 140 << 8 | 255;   // blue 20, green 140, red 255
// Faint enough to read as a trace, strong enough to show over a map.
constexpr double kGhostAlpha = 0.3;

// The ghosts of a shape at the frame: as its nearest keyframe before the
// frame holds it, and as its nearest one after; none when the shape has
// fewer than two keyframes (a lone keyframe goes nowhere).
std::vector<GHOST> onion_ghosts(const FRAME_MAP& frames, int shape, int frame);
