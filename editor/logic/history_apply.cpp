// Taking a step back and forth on the document: each changed shape gets its
// recorded template, state and keyframes back.
#include <climits>

#include "animation/sequence_document.h"
#include "editor/logic/history.h"

namespace {

void put_keys(FRAME_MAP& frames, int i, const SHAPE_RECORD& record) {
    // Keys are ordered by (shape, frame), so bounds at INT_MIN and INT_MAX span every keyframe of
    // shape i; all of them give way to the record's keyframes.
    frames.keys.erase(frames.keys.lower_bound({i, INT_MIN}), frames.keys.upper_bound({i, INT_MAX}));
    for (const auto& [frame, key] : record.keys) frames.keys.emplace(std::pair{i, frame}, key);
}

void put(SEQUENCE_DOCUMENT& doc, int i, const SHAPE_RECORD& record) {
    // The whole live state is overwritten, slots and attributes alike, so the shape matches the
    // record exactly.
    doc.shape(i) = record.shape;
    put_keys(doc.frames, i, record);
}

void insert(SEQUENCE_DOCUMENT& doc, int i, const SHAPE_RECORD& record) {
    doc.insert_shape(i, record.template_name);
    put(doc, i, record);
}

// Moves the document from one side of a change to the other.
void change(SEQUENCE_DOCUMENT& doc, int index, const std::optional<SHAPE_RECORD>& from,
            const std::optional<SHAPE_RECORD>& to) {
    // Both sides present means a changed shape, only to means it is added back, and only from
    // means it goes; reverting swaps the sides, so an undone addition becomes a removal.
    if (from && to) {
        put(doc, index, *to);
    } else if (to) {
        insert(doc, index, *to);
    } else if (from) {
        doc.remove_shape(index);
    }
}

}  // namespace

SHAPE_RECORD record_shape(const SEQUENCE_DOCUMENT& doc, int i) {
    SHAPE_RECORD record{doc.template_name(i), doc.shape(i), {}};
    for (auto [it, end] = doc.frames.shape_range(i); it != end; ++it)
        record.keys.emplace_back(it->first.second, it->second);
    return record;
}

void revert_step(SEQUENCE_DOCUMENT& doc, const STEP& step) {
    // Each index was recorded against the list as it stood at its change, so later changes must be
    // undone first.
    for (auto c = step.changes.rbegin(); c != step.changes.rend(); ++c)
        change(doc, c->index, c->after, c->before);
    doc.frames.last_frame = step.before.last_frame;
}

void apply_step(SEQUENCE_DOCUMENT& doc, const STEP& step) {
    for (const SHAPE_CHANGE& c : step.changes) change(doc, c.index, c.before, c.after);
    doc.frames.last_frame = step.after.last_frame;
}
