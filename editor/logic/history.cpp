/*
 * Sizes and compares the shape records that steps keep, and keeps the undo stack under a memory
 * bound. push cuts the redo tail, appends, then drops the oldest steps until bytes_ fits limit_.
 * clean_ holds an absolute position (dropped_ + index_), so it stays valid while the front is
 * trimmed.
 */
#include "editor/logic/history.h"

namespace {

size_t key_bytes(const SHAPE_KEY& key) {
    // Capacity, not size, is counted, since that is what the vector actually holds.
    return sizeof(SHAPE_KEY) + key.points.capacity() * sizeof(PNT);
}

bool same_key(const SHAPE_KEY& a, const SHAPE_KEY& b) {
    if (a.colour != b.colour || a.width != b.width || a.alpha != b.alpha ||
        a.points.size() != b.points.size())
        return false;
    for (size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    return true;
}

bool same_slots(const CTRL_POINTS& a, const CTRL_POINTS& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].u != b[i].u || a[i].v != b[i].v ||
            a[i].from != b[i].from || a[i].to != b[i].to)
            return false;
    }
    return true;
}

}  // namespace

size_t SHAPE_RECORD::bytes() const {
    size_t total = sizeof(SHAPE_RECORD) + template_name.capacity() +
                   shape.points.capacity() * sizeof(CTRL_POINT);
    for (const auto& [frame, key] : keys) total += sizeof(frame) + key_bytes(key);
    return total;
}

bool same_record(const SHAPE_RECORD& a, const SHAPE_RECORD& b) {
    if (a.template_name != b.template_name || a.shape.tpl != b.shape.tpl ||
        a.shape.colour != b.shape.colour || a.shape.width != b.shape.width ||
        a.shape.alpha != b.shape.alpha || !same_slots(a.shape.points, b.shape.points) ||
        a.keys.size() != b.keys.size())
        return false;
    for (size_t i = 0; i < a.keys.size(); ++i) {
        if (a.keys[i].first != b.keys[i].first || !same_key(a.keys[i].second, b.keys[i].second))
            return false;
    }
    return true;
}

size_t STEP::bytes() const {
    size_t total = sizeof(STEP) + name.capacity();
    for (const SHAPE_CHANGE& c : changes) {
        total += sizeof(SHAPE_CHANGE);
        if (c.before) total += c.before->bytes();
        if (c.after) total += c.after->bytes();
    }
    return total;
}

// Every change needs both sides and equal records; an added or removed shape always counts as a
// change.
bool STEP::changes_nothing() const {
    for (const SHAPE_CHANGE& c : changes) {
        if (!c.before || !c.after || !same_record(*c.before, *c.after)) return false;
    }
    return true;
}

void HISTORY::push(STEP step) {
    // The steps that could be redone are gone; a clean state among them too.
    while (steps_.size() > index_) {
        bytes_ -= steps_.back().bytes();
        steps_.pop_back();
    }
    // Example: with dropped_ 2, index_ 3 and clean_ 7, the saved state lay among the discarded
    // redo steps and can no longer be reached.
    if (clean_ > static_cast<long long>(dropped_ + index_)) clean_ = -1;
    bytes_ += step.bytes();
    steps_.push_back(std::move(step));
    ++index_;
    // The newest step always stays, whatever it costs.
    while (bytes_ > limit_ && steps_.size() > 1) {
        bytes_ -= steps_.front().bytes();
        steps_.pop_front();
        --index_;
        ++dropped_;
        // Once the clean position falls before the oldest kept step, no amount of undoing can
        // reach it again.
        if (clean_ >= 0 && clean_ < static_cast<long long>(dropped_)) clean_ = -1;
    }
}

void HISTORY::clear() {
    steps_.clear();
    index_ = 0;
    dropped_ = 0;
    bytes_ = 0;
    // A cleared history counts as just saved or loaded, so a fresh document reports no unsaved
    // work.
    clean_ = 0;
}
