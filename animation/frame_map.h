#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shapes/shape.h"

// Returned by prev/next/first/last for a shape that has no keyframe.
constexpr int kNoKeyframe = -1;

// The keyframes: one SHAPE_KEY per (shape number, frame number).
class FRAME_MAP {
public:
    std::map<std::pair<int, int>, SHAPE_KEY> keys;  // by shape, then frame
    int last_frame = 0;
    bool playing = false;

    virtual ~FRAME_MAP() = default;

    int add(int shape, int frame, const SHAPE_KEY& key);  // 0 done, 2 already there
    SHAPE_KEY& get(int shape, int frame);                  // adds a default key when missing
    bool contains(int shape, int frame) const;
    int remove(int shape, int frame);  // 0 done, 1 no such keyframe
    int prev(int shape, int frame) const;
    int next(int shape, int frame) const;
    int first(int shape) const;
    int last(int shape) const;
    bool has_keys(int shape) const;
    void remove_shape(int shape);
    // Keyframe lines of the sequence file; renumber[s] is the file number of
    // shape s (shapes not in the table are not written).
    std::string serialize(const std::vector<int>& renumber) const;
    int size() const { return static_cast<int>(keys.size()); }
};

// Poses a shape from a key: slots in increasing order, then the attributes.
// A key with fewer points than the shape has slots poses only the slots it has.
void apply_key(FSHAPE& shape, const SHAPE_KEY& key);
// n points at the origin, colour 255, width 0, alpha 1.0.
SHAPE_KEY blank_key(int n);
