#include "animation/frame_animator.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Runs apply_key on the template's slots and keeps the result as frame f.
class POSER {
  public:
    explicit POSER(SHAPE_FRAMES& frames) : frames_(frames) {}

    void store(int f, const SHAPE_KEY& key) {
        FSHAPE& s = frames_.shape;
        s.points = frames_.prototype;  // same size: copies without allocating
        apply_key(s, key);
        SLOT_UV* out = frames_.uv.data() + static_cast<size_t>(f) * frames_.slot_count;
        for (int j = 0; j < frames_.slot_count; ++j) out[j] = {s.points[j].u, s.points[j].v};
        frames_.attrs[f] = {s.alpha, s.colour, s.width};
    }

    // The blank pose is the same in every frame: computed once, then copied.
    void store_blank(int from, int to) {
        if (from >= to) return;
        if (!blank_done_) {
            store(from, blank_key(frames_.slot_count));
            blank_at_ = from;
            blank_done_ = true;
            ++from;
        }
        size_t n = frames_.slot_count;
        const SLOT_UV* src = frames_.uv.data() + blank_at_ * n;
        for (int f = from; f < to; ++f) {
            std::copy(src, src + n, frames_.uv.data() + f * n);
            frames_.attrs[f] = frames_.attrs[blank_at_];
        }
    }

  private:
    SHAPE_FRAMES& frames_;
    bool blank_done_ = false;
    size_t blank_at_ = 0;
};

}  // namespace

SHAPE_FRAMES::SHAPE_FRAMES(const FSHAPE_TPL& tpl, int frame_count)
    : prototype(tpl.slots),
      slot_count(static_cast<int>(tpl.slots.size())),
      uv(static_cast<size_t>(frame_count) * tpl.slots.size()),
      attrs(frame_count),
      shape(tpl) {}

void SHAPE_FRAMES::pose(int f) {
    shape.points = prototype;
    const SLOT_UV* in = uv.data() + static_cast<size_t>(f) * slot_count;
    for (int j = 0; j < slot_count; ++j) {
        shape.points[j].u = in[j].u;
        shape.points[j].v = in[j].v;
    }
    shape.alpha = attrs[f].alpha;
    shape.colour = attrs[f].colour;
    shape.width = attrs[f].width;
    posed = f;
}

FRAME_ANIMATOR::FRAME_ANIMATOR(TemplateLoader& templates, const std::vector<std::string>& names,
                               FRAME_MAP& frames, int n)
    : frame_count(std::max(frames.last_frame, 0)),
      current(0),
      // A shape without a template name cannot be built; callers keep the two
      // lists the same length, and playback poses only rows the animator holds.
      shape_count(std::clamp(n, 0, static_cast<int>(names.size()))) {
    if (frames.keys.empty()) return;
    // Not pose_at: playback and briefings show a keyframe through the
    // interpolation at t = 0 and a shape's blank key from its last keyframe
    // on, so a keyframe ends the animation of its shape rather than showing.
    per_frame.reserve(shape_count);
    SHAPE_KEY between;
    for (int d = 0; d < shape_count; ++d) {
        const FSHAPE_TPL& tpl = templates.lookup(names[d]);
        SHAPE_FRAMES& out = per_frame.emplace_back(tpl, frame_count);
        int slots = out.slot_count;
        POSER poser(out);

        auto [begin, end] = frames.shape_range(d);
        if (begin == end) {
            poser.store_blank(0, frame_count);
            continue;
        }
        // A key that get() added beyond last_frame would reach past the
        // frames; every interval is cut at frame_count.
        poser.store_blank(0, std::min(begin->first.second, frame_count));
        for (auto it = begin, nx = std::next(begin); nx != end; it = nx++) {
            int a = it->first.second;
            int b = nx->first.second;
            const SHAPE_KEY& ka = it->second;
            const SHAPE_KEY& kb = nx->second;
            for (int f = a; f < std::min(b, frame_count); ++f) {
                interpolate_into(ka, kb, static_cast<double>(f - a) / (b - a), slots, between);
                poser.store(f, between);
            }
        }
        poser.store_blank(std::min(std::prev(end)->first.second, frame_count), frame_count);
    }
}

FSHAPE& FRAME_ANIMATOR::shape_at(int d) {
    if (d < 0 || d >= static_cast<int>(per_frame.size()) || current < 0 || current >= frame_count)
        throw std::out_of_range("FRAME_ANIMATOR::shape_at: no such shape or frame");
    SHAPE_FRAMES& s = per_frame[d];
    if (s.posed != current) s.pose(current);
    return s.shape;
}
