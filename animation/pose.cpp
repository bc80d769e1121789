/*
 * Turns keyframes into a shape's pose. apply_key writes a key into a shape, blank_key makes the
 * pose shown without keyframes, and interpolate_into blends two keys linearly. pose_at uses
 * FRAME_MAP::shape_range to choose a stored, interpolated or blank pose for one shape at one
 * frame.
 */
#include "animation/pose.h"

#include <algorithm>
#include <cmath>

namespace {

int channel(int colour, int k) {
    // Byte k of the colour, counting from the lowest; for 255, channel 0 is 255 and channels 1 and
    // 2 are 0.
    return (colour >> (8 * k)) & 255;
}

}  // namespace

void apply_key(FSHAPE& shape, const SHAPE_KEY& key) {
    int n = std::min(shape.slot_count(), static_cast<int>(key.points.size()));
    for (int j = 0; j < n; ++j) shape.set_point(j, key.points[j].x, key.points[j].y);
    shape.set_colour(key.colour);
    shape.set_width(key.width);
    shape.set_alpha(key.alpha);
}

SHAPE_KEY blank_key(int n) {
    SHAPE_KEY key;
    key.points.assign(std::max(n, 0), PNT{});
    return key;
}

void interpolate_into(const SHAPE_KEY& a, const SHAPE_KEY& b, double t, int n, SHAPE_KEY& out) {
    size_t m = std::min({static_cast<size_t>(std::max(n, 0)), a.points.size(), b.points.size()});
    out.points.resize(m);
    for (size_t i = 0; i < m; ++i) {
        out.points[i].x = a.points[i].x + (b.points[i].x - a.points[i].x) * t;
        out.points[i].y = a.points[i].y + (b.points[i].y - a.points[i].y) * t;
    }
    int colour = 0;
    // Only the three low bytes are rebuilt, and each channel truncates after adding; 10 to 21 at t
    // = 0.5 gives 15.
    for (int k = 0, scale = 1; k < 3; ++k, scale *= 256) {
        int ca = channel(a.colour, k);
        int cb = channel(b.colour, k);
        colour += static_cast<int>(std::trunc(ca + (cb - ca) * t)) * scale;
    }
    out.colour = colour;
    // The step is truncated before adding, so width 10 to 5 at t = 0.5 steps by -2 and gives 8.
    int step = static_cast<int>(std::trunc((b.width - a.width) * t));
    out.width = static_cast<uint8_t>(a.width + step);
    out.alpha = a.alpha + (b.alpha - a.alpha) * t;
}

SHAPE_KEY interpolate(const SHAPE_KEY& a, const SHAPE_KEY& b, double t, int n) {
    SHAPE_KEY out;
    interpolate_into(a, b, t, n, out);
    return out;
}

POSE pose_at(FSHAPE& shape, const FRAME_MAP& frames, int index, int frame) {
    auto [begin, end] = frames.shape_range(index);
    if (begin == end || frame < begin->first.second || frame > std::prev(end)->first.second) {
        apply_key(shape, blank_key(shape.slot_count()));
        return POSE::blank;
    }
    // The first keyframe at or after the frame exists: the last one is not below it.
    auto at_or_after = frames.keys.lower_bound({index, frame});
    if (at_or_after->first.second == frame) {
        apply_key(shape, at_or_after->second);
        return POSE::stored;
    }
    auto before = std::prev(at_or_after);
    int a = before->first.second;
    int b = at_or_after->first.second;
    // b lies above frame and frame above a, so t stays between 0 and 1; keyframes 10 and 20 at
    // frame 13 give 0.3.
    double t = static_cast<double>(frame - a) / (b - a);
    apply_key(shape, interpolate(before->second, at_or_after->second, t, shape.slot_count()));
    return POSE::interpolated;
}
