#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shapes/shape.h"

// One shape as the document holds it: its template, its live state (every
// slot exactly, parameters included, and the attributes) and its keyframes.
struct SHAPE_RECORD {
    std::string template_name;
    FSHAPE shape;
    std::vector<std::pair<int, SHAPE_KEY>> keys;  // (frame, key) in frame order

    // What keeping it costs, for the history's memory bound.
    size_t bytes() const;
};

bool same_record(const SHAPE_RECORD& a, const SHAPE_RECORD& b);

// Where the author stood when a step was taken: undoing or redoing it goes
// back there, so the author sees what changed.
struct VIEW_STATE {
    int selected = 0;
    int current_frame = 0;
    int last_frame = 0;  // the animation's length, which removing keeps
};

// One shape of a step: changed (before and after), added (after only) or
// removed (before only), at position index of the shape list as it stood
// when the change was made.
struct SHAPE_CHANGE {
    int index = 0;
    std::optional<SHAPE_RECORD> before;
    std::optional<SHAPE_RECORD> after;
};

// What one action of the author did to the document, named for the action
// ("Move point", "Add keyframe").  Changes apply in order and revert in
// reverse order.
struct STEP {
    std::string name;
    std::vector<SHAPE_CHANGE> changes;
    VIEW_STATE before;
    VIEW_STATE after;

    size_t bytes() const;
    // Whether the document is the same after as before.
    bool changes_nothing() const;
};

// The steps taken, to undo and redo them.  Unbounded in steps, bounded in
// memory: past kMemoryLimit the oldest steps go.
class HISTORY {
  public:
    // Recorded state kept for undo.  A step keeps the shapes it touched twice
    // (a shape of 100 keyframes of 20 points is some 70 KB), so this holds a
    // few thousand such steps, and hundreds of thousands of drags on a
    // briefing's usual shapes, while staying a small part of a desktop's
    // memory.
    static constexpr size_t kMemoryLimit = size_t{256} << 20;

    explicit HISTORY(size_t memory_limit = kMemoryLimit) : limit_(memory_limit) {}

    // Adds a step after the current one; the steps that could be redone go.
    void push(STEP step);
    bool can_undo() const { return index_ > 0; }
    bool can_redo() const { return index_ < steps_.size(); }
    // The step the next undo reverts / the next redo applies; call only when
    // can_undo() / can_redo().
    const STEP& undo_step() const { return steps_[index_ - 1]; }
    const STEP& redo_step() const { return steps_[index_]; }
    // Moves past the step: the caller reverts or applies it.
    void undone() { --index_; }
    void redone() { ++index_; }

    // The document as it stands now was saved or loaded.
    void mark_clean() { clean_ = static_cast<long long>(dropped_ + index_); }
    // Whether the document is as it was last saved or loaded.
    bool clean() const { return clean_ == static_cast<long long>(dropped_ + index_); }
    // Forgets every step (a new document); it is clean.
    void clear();

    size_t size() const { return steps_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    std::deque<STEP> steps_;
    size_t index_ = 0;    // steps before it are done, from it on undone
    size_t dropped_ = 0;  // steps dropped from the front for memory
    size_t bytes_ = 0;
    size_t limit_;
    // dropped_ + index_ when clean; -1 when that state can no longer be reached.
    long long clean_ = 0;
};

class SEQUENCE_DOCUMENT;

// Shape i as it stands in the document.
SHAPE_RECORD record_shape(const SEQUENCE_DOCUMENT& doc, int i);
// Reverts a step's changes (the document must be as the step left it), or
// applies them again (the document as it was before the step).
void revert_step(SEQUENCE_DOCUMENT& doc, const STEP& step);
void apply_step(SEQUENCE_DOCUMENT& doc, const STEP& step);
