// The author's steps: recorded as they are taken, taken back and forth.
#include "animation/sequence_document.h"
#include "editor/logic/view_model.h"

VIEW_STATE VIEW_MODEL::view_state() const {
    return VIEW_STATE{selected, current_frame, doc.frames.last_frame};
}

void VIEW_MODEL::begin_step(std::string name) {
    end_step();  // one left open (a drag the toolkit never ended) is kept
    // The fresh pending step starts with the selection and frame the author stands at.
    pending_.emplace();
    pending_->step.name = std::move(name);
    pending_->step.before = view_state();
}

void VIEW_MODEL::note_change(int i) {
    if (!pending_ || i < 0 || i >= doc.shape_count()) return;
    // The shape as it was before the edit; its after stays empty until end_step.
    pending_->step.changes.push_back({i, record_shape(doc, i), std::nullopt});
    pending_->kinds.push_back(CHANGE_KIND::change);
}

void VIEW_MODEL::note_removal(int i) {
    if (!pending_ || i < 0 || i >= doc.shape_count()) return;
    pending_->step.changes.push_back({i, record_shape(doc, i), std::nullopt});
    pending_->kinds.push_back(CHANGE_KIND::removal);
}

void VIEW_MODEL::note_addition(int i) {
    if (!pending_ || i < 0 || i >= doc.shape_count()) return;
    // An added shape had no state before the step.
    pending_->step.changes.push_back({i, std::nullopt, std::nullopt});
    pending_->kinds.push_back(CHANGE_KIND::addition);
}

void VIEW_MODEL::end_step() {
    if (!pending_) return;
    // pending_ is cleared first, so any note made from here on is dropped.
    PENDING_STEP done = std::move(*pending_);
    pending_.reset();
    STEP& step = done.step;
    for (size_t k = 0; k < step.changes.size(); ++k) {
        SHAPE_CHANGE& c = step.changes[k];
        // A removed shape keeps no after; the index is checked since removals may have shortened
        // the document.
        if (done.kinds[k] != CHANGE_KIND::removal && c.index < doc.shape_count())
            c.after = record_shape(doc, c.index);
    }
    step.after = view_state();
    // A step with no notes, or one whose sides are equal, is not recorded, so undo never takes an
    // empty step.
    if (step.changes.empty() || step.changes_nothing()) return;  // a press that moved nothing
    history.push(std::move(step));
}

std::string VIEW_MODEL::undo_name() const {
    return history.can_undo() ? history.undo_step().name : std::string();
}

std::string VIEW_MODEL::redo_name() const {
    return history.can_redo() ? history.redo_step().name : std::string();
}

bool VIEW_MODEL::undo() {
    stop();
    // An open drag is closed first, so it is recorded and is the step undone rather than lost.
    end_step();
    if (!history.can_undo()) return false;
    const STEP& step = history.undo_step();
    revert_step(doc, step);
    history.undone();
    show_step_side(step, false);
    return true;
}

bool VIEW_MODEL::redo() {
    stop();
    end_step();
    if (!history.can_redo()) return false;
    const STEP& step = history.redo_step();
    apply_step(doc, step);
    history.redone();
    show_step_side(step, true);
    return true;
}

void VIEW_MODEL::show_step_side(const STEP& step, bool after) {
    const VIEW_STATE& view = after ? step.after : step.before;
    // Drops any drag in progress, so a later move does not carry on with the restored shape.
    drag_point = -1;
    drag_anchor_x = drag_anchor_y = kNoAnchor;
    selected = view.selected;
    current_frame = view.current_frame;
    sync_view();
    // Moving to the step's frame may have posed its shape there; it shows as
    // the step left it.
    if (step.changes.size() == 1) {
        const SHAPE_CHANGE& c = step.changes.front();
        const std::optional<SHAPE_RECORD>& shown = after ? c.after : c.before;
        if (shown && c.index < doc.shape_count()) doc.shape(c.index) = shown->shape;
    }
    // The thumbs follow the restored parameters.
    if (const FSHAPE* shape = selected_shape())
        host_.set_param_bar_positions(param_positions(*shape));
    host_.redraw();
}
