#pragma once

#include <cstdint>

#include "preview/mask_decoder.h"
#include "preview/rgb_image.h"

constexpr int kOpaqueByte = 204;  // the opacity byte the renderer writes for alpha 1.0

// The opacity an index line's byte stands for: byte / 204, at most 1.
double opacity_of(int opacity_byte);

// Lays one shape over a 768 x 384 frame the way the game does:
// out = out + (colour - out) x coverage / 255 x opacity, rounded to nearest.
// `colour` is packed red (bits 0-7), green (8-15), blue (16-23).  Only the
// rows and columns inside the mask's extents are visited.
void blend_mask(RGB_IMAGE& frame, const DECODED_MASK& mask, std::uint32_t colour, int opacity_byte);
