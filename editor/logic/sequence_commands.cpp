// Saving and loading the sequence the editor holds.
#include "animation/sequence_file.h"
#include "editor/logic/view_model.h"

bool VIEW_MODEL::save_sequence(const std::string& path) {
    end_step();  // a drag under way is part of what is saved
    if (!write_sequence(doc, path, *report)) return false;
    history.mark_clean();
    return true;
}

bool VIEW_MODEL::load_sequence(const std::string& path) {
    stop();  // the animator was built for the shapes being replaced
    end_step();
    // A file of many bad lines is told in one go, not a line at a time.
    COLLECTING_REPORT problems;
    const SEQUENCE_READ read = read_sequence_file(doc, path, problems);
    last_read = read;
    report->report_all(problems.items);
    // A refused file left the document, its history and its unsaved work
    // as they were.
    if (read == SEQUENCE_READ::refused) return false;
    // Also after a file that broke off: the view must follow the shapes the
    // document now holds, and closing should not ask about a file that is
    // unchanged on the disk.  The steps taken were on the old document.
    drag_point = -1;
    drag_anchor_x = drag_anchor_y = kNoAnchor;
    selected = 0;
    history.clear();
    sync_view();
    host_.redraw();
    return read == SEQUENCE_READ::read;
}

void VIEW_MODEL::new_sequence() {
    stop();
    end_step();
    doc.empty();
    drag_point = -1;
    drag_anchor_x = drag_anchor_y = kNoAnchor;
    history.clear();
    sync_view();
    host_.redraw();
}

bool VIEW_MODEL::unsaved_changes() {
    return !history.clean();
}
