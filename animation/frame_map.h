#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shapes/shape.h"

// Returned by prev/next/first/last for a shape that has no keyframe at a
// frame >= 0.  Real keyframes never carry it: those four operations look only
// at frames >= 0.
constexpr int kNoKeyframe = -1;

// What add and remove did.  The values are those the editing commands have
// always returned.
enum class KEY_EDIT {
    done = 0,
    no_such_keyframe = 1,  // remove: nothing to remove there
    already_there = 2,     // add: the pair holds a keyframe, which stays
};

// The keyframes: one SHAPE_KEY per (shape number, frame number).
class FRAME_MAP {
  public:
    std::map<std::pair<int, int>, SHAPE_KEY> keys;  // by shape, then frame
    // The animation's length in frames: raised by add, recomputed by remove,
    // left alone by get and remove_shape.
    int last_frame = 0;

    virtual ~FRAME_MAP() = default;

    KEY_EDIT add(int shape, int frame, const SHAPE_KEY& key);  // done or already_there
    SHAPE_KEY& get(int shape, int frame);                      // adds a default key when missing
    bool contains(int shape, int frame) const;
    KEY_EDIT remove(int shape, int frame);  // done or no_such_keyframe
    // The greatest keyframe of the shape below frame, or else the smallest at
    // or above it; kNoKeyframe when the shape has none.
    int prev(int shape, int frame) const;
    // The least keyframe of the shape above frame, or else the greatest at or
    // below it; kNoKeyframe when the shape has none.
    int next(int shape, int frame) const;
    int first(int shape) const;  // kNoKeyframe when the shape has none
    int last(int shape) const;   // kNoKeyframe when the shape has none
    bool has_keys(int shape) const;
    // Deletes every keyframe of the shape and moves those of later shapes
    // down by one shape number.
    void remove_shape(int shape);
    // Moves the keyframes of shape and every later shape up by one shape
    // number, leaving shape without keyframes.
    void insert_shape(int shape);
    // Keyframe lines of the sequence file, each ended by "\r\n" (the file's
    // line end, so the writer copies the text as it is); renumber[s] is the
    // file number of shape s, and shapes outside the table or numbered below 0
    // are not written.
    std::string serialize(const std::vector<int>& renumber) const;
    int size() const { return static_cast<int>(keys.size()); }

    // The keyframes of a shape at frames >= 0, in frame order: [begin, end).
    using const_iterator = std::map<std::pair<int, int>, SHAPE_KEY>::const_iterator;
    std::pair<const_iterator, const_iterator> shape_range(int shape) const;
};

// Appends one keyframe line, "%d %d %u %d %f" and " %f %f" per point, ended
// by "\r\n", in the C locale's notation.
void append_keyframe_line(std::string& out, int shape, int frame, const SHAPE_KEY& key);
