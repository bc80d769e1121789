#include "animation/frame_map.h"

#include <algorithm>
#include <climits>

#include "base/number_text.h"

KEY_EDIT FRAME_MAP::add(int shape, int frame, const SHAPE_KEY& key) {
    auto [it, inserted] = keys.try_emplace({shape, frame}, key);
    if (!inserted) return KEY_EDIT::already_there;
    last_frame = std::max(last_frame, frame);
    return KEY_EDIT::done;
}

SHAPE_KEY& FRAME_MAP::get(int shape, int frame) {
    return keys[{shape, frame}];
}

bool FRAME_MAP::contains(int shape, int frame) const {
    return keys.count({shape, frame}) != 0;
}

KEY_EDIT FRAME_MAP::remove(int shape, int frame) {
    auto it = keys.find({shape, frame});
    if (it == keys.end()) return KEY_EDIT::no_such_keyframe;
    keys.erase(it);
    int largest = 0;
    for (const auto& entry : keys) largest = std::max(largest, entry.first.second);
    last_frame = largest;
    return KEY_EDIT::done;
}

std::pair<FRAME_MAP::const_iterator, FRAME_MAP::const_iterator> FRAME_MAP::shape_range(
    int shape) const {
    return {keys.lower_bound({shape, 0}), keys.upper_bound({shape, INT_MAX})};
}

int FRAME_MAP::prev(int shape, int frame) const {
    auto [begin, end] = shape_range(shape);
    if (begin == end) return kNoKeyframe;
    auto at_or_above = frame <= 0 ? begin : keys.lower_bound({shape, frame});
    if (at_or_above == begin) return begin->first.second;
    return std::prev(at_or_above)->first.second;
}

int FRAME_MAP::next(int shape, int frame) const {
    auto [begin, end] = shape_range(shape);
    if (begin == end) return kNoKeyframe;
    auto above = frame < 0 ? begin : keys.upper_bound({shape, frame});
    if (above == end) return std::prev(end)->first.second;
    return above->first.second;
}

int FRAME_MAP::first(int shape) const {
    auto [begin, end] = shape_range(shape);
    return begin == end ? kNoKeyframe : begin->first.second;
}

int FRAME_MAP::last(int shape) const {
    auto [begin, end] = shape_range(shape);
    return begin == end ? kNoKeyframe : std::prev(end)->first.second;
}

bool FRAME_MAP::has_keys(int shape) const {
    auto [begin, end] = shape_range(shape);
    return begin != end;
}

void FRAME_MAP::remove_shape(int shape) {
    // Every key of the shape goes, negative frames included: one left behind
    // would be taken for a key of the next shape once that is renumbered.
    auto later = keys.upper_bound({shape, INT_MAX});
    keys.erase(keys.lower_bound({shape, INT_MIN}), later);
    // Each renumbered key sorts after every key already renumbered and before
    // every key still to do, so it goes back in just before the next one.
    while (later != keys.end()) {
        auto node = keys.extract(later++);
        node.key().first -= 1;
        keys.insert(later, std::move(node));
    }
}

void FRAME_MAP::insert_shape(int shape) {
    // The keys of this shape and later ones are taken out, then put back one
    // number up: no key is ever put where another still lies.
    std::vector<decltype(keys)::node_type> later;
    for (auto it = keys.lower_bound({shape, INT_MIN}); it != keys.end();)
        later.push_back(keys.extract(it++));
    for (auto& node : later) {
        node.key().first += 1;
        keys.insert(std::move(node));
    }
}

void append_keyframe_line(std::string& out, int shape, int frame, const SHAPE_KEY& key) {
    append_integer(out, shape);
    out += ' ';
    append_integer(out, frame);
    out += ' ';
    append_integer(out, static_cast<unsigned>(key.colour));
    out += ' ';
    append_integer(out, key.width);
    out += ' ';
    append_fixed6(out, key.alpha);
    for (const PNT& p : key.points) {
        out += ' ';
        append_fixed6(out, p.x);
        out += ' ';
        append_fixed6(out, p.y);
    }
    out += "\r\n";
}

std::string FRAME_MAP::serialize(const std::vector<int>& renumber) const {
    std::string out;
    for (const auto& [pair, key] : keys) {
        int shape = pair.first;
        if (shape < 0 || shape >= static_cast<int>(renumber.size()) || renumber[shape] < 0)
            continue;
        append_keyframe_line(out, renumber[shape], pair.second, key);
    }
    return out;
}
